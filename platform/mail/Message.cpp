/*
 * Builds a plain-text mail message with GMime and works out its envelope addresses. Address lists
 * are split into entries, and each entry must parse to exactly one mailbox, or an exception is
 * raised. Encoded uses the same parsing as the two envelope methods, so headers and envelope agree
 * on the addresses. It then adds subject, date, message id and body, and writes the whole with
 * CRLF line ends. GMime objects are held in handles that release them on every way out.
 */
#include "Message.h"

#include "platform/runtime/Exception.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/Text.h"

#include <QRegularExpression>

#include <gmime/gmime.h>

#include <algorithm>
#include <mutex>

namespace {

template <class T>
using Object = Handle<T, g_object_unref>;

struct Mailbox {
    QByteArray Name;
    QByteArray Address;
};

[[noreturn]] void RaiseBadAddress(const QString& text)
{
    throw Exception(QString("'%1' no es una dirección de correo válida.").arg(text.simplified()));
}

/// Null when GMime had to skip some of the text, of which it tells only through a warning.
Object<InternetAddressList> ParseWhole(const QString& text)
{
    static std::once_flag initialized;
    // GMime must be initialised before use, and call_once keeps threads from doing it twice.
    std::call_once(initialized, g_mime_init);

    bool skipped = false;
    // GMime calls this from C code, which an exception must not cross, hence noexcept.
    const auto warn = [](gint64, GMimeParserWarning, const char*, void* flag) noexcept {
        *static_cast<bool*>(flag) = true;
    };
    const Handle<GMimeParserOptions, g_mime_parser_options_free> options(g_mime_parser_options_new());
    g_mime_parser_options_set_warning_callback(options.get(), warn, &skipped);
    Object<InternetAddressList> list(internet_address_list_parse(options.get(), text.toUtf8().constData()));
    return skipped ? nullptr : std::move(list);
}

Mailbox ParseMailbox(const QString& text)
{
    const Object<InternetAddressList> list = ParseWhole(text);
    // One entry must give one mailbox; two addresses without a separator between them, for
    // instance, are refused.
    if (!list || internet_address_list_length(list.get()) != 1 || HasControls(text))
        RaiseBadAddress(text);

    InternetAddress* entry = internet_address_list_get_address(list.get(), 0);
    // The entry may also be a group, which has no address of its own; the empty text then fails
    // the pattern below. For a mailbox, the domain comes in its ASCII form.
    const QByteArray address = INTERNET_ADDRESS_IS_MAILBOX(entry)
                                   ? internet_address_mailbox_get_idn_addr(INTERNET_ADDRESS_MAILBOX(entry))
                                   : "";
    static const QRegularExpression plain(R"(^[^\s<>@]+@[^\s<>@]+$)");
    if (!plain.match(address).hasMatch())
        RaiseBadAddress(text);
    // The entry and its name belong to the list, so both texts are copied before the list is
    // released.
    return {internet_address_get_name(entry), address};
}

/// Split here, outside quotes and comments, because GMime would take a mistyped entry for part of the next one's name.
std::vector<Mailbox> ParseMailboxes(const QString& text)
{
    // A comma or semicolon separates only outside quotes and parentheses: "Sales, North" in quotes
    // stays whole.
    static const QRegularExpression entries(R"re((?:"[^"]*"|\([^)]*\)|[^,;])+)re");
    std::vector<Mailbox> mailboxes;
    for (const QRegularExpressionMatch& entry : entries.globalMatch(text)) {
        // Skipping blank pieces allows doubled or trailing separators. A text with nothing else
        // still raises below.
        if (!IsBlank(entry.captured()))
            mailboxes.push_back(ParseMailbox(entry.captured()));
    }
    if (mailboxes.empty())
        RaiseBadAddress(text);
    return mailboxes;
}

QByteArray OneLine(QString text)
{
    // A line break inside a name or subject would end the header line, so control characters
    // become spaces.
    std::ranges::replace_if(text, IsControl, u' ');
    return text.toUtf8();
}

void SetBody(GMimeMessage* message, const QString& body)
{
    // Line ends are made uniform first; Encoded turns them into CRLF when it writes the message.
    const QByteArray text = WithLineFeeds(body).toUtf8();
    const Object<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(text.constData(), text.size()));
    const Object<GMimeDataWrapper> content(
        g_mime_data_wrapper_new_with_stream(stream.get(), GMIME_CONTENT_ENCODING_DEFAULT));

    const Object<GMimeTextPart> part(g_mime_text_part_new_with_subtype("plain"));
    g_mime_text_part_set_charset(part.get(), "utf-8");
    g_mime_part_set_content(GMIME_PART(part.get()), content.get());
    // Quoted-printable keeps the body in ASCII and its lines short, whatever the text contains.
    g_mime_part_set_content_encoding(GMIME_PART(part.get()), GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE);
    // The message takes its own reference to the part, so the handles here may let go of theirs.
    g_mime_message_set_mime_part(message, GMIME_OBJECT(part.get()));
}

void Stamp(GMimeMessage* message, const QString& domain)
{
    const Handle<GDateTime, g_date_time_unref> now(g_date_time_new_now_local());
    g_mime_message_set_date(message, now.get());
    const Handle<char, g_free> id(g_mime_utils_generate_message_id(domain.toUtf8().constData()));
    g_mime_message_set_message_id(message, id.get());
}

} // namespace

QString TIdMessage::EnvelopeSender() const
{
    // The first address is the sender, but the others must be valid as well. front() is never
    // called on an empty list, because ParseMailboxes raises instead.
    return ParseMailboxes(FromAddress).front().Address;
}

QStringList TIdMessage::EnvelopeRecipients() const
{
    QStringList addresses;
    for (const Mailbox& mailbox : ParseMailboxes(Recipients))
        addresses.append(mailbox.Address);
    return addresses;
}

QByteArray TIdMessage::Encoded() const
{
    const QString sender = EnvelopeSender();
    const Object<GMimeMessage> message(g_mime_message_new(true));
    g_mime_message_add_mailbox(message.get(), GMIME_ADDRESS_TYPE_FROM, OneLine(FromName), sender.toUtf8());
    for (const Mailbox& mailbox : ParseMailboxes(Recipients))
        g_mime_message_add_mailbox(message.get(), GMIME_ADDRESS_TYPE_TO, OneLine(mailbox.Name), mailbox.Address);
    g_mime_message_set_subject(message.get(), OneLine(Subject), "utf-8");
    // The message id is built on the domain of the sender, the part after the last @.
    Stamp(message.get(), sender.section('@', -1));
    SetBody(message.get(), Body);

    const Handle<GMimeFormatOptions, g_mime_format_options_free> format(g_mime_format_options_new());
    // Mail transport requires CRLF at the end of each line.
    g_mime_format_options_set_newline_format(format.get(), GMIME_NEWLINE_FORMAT_DOS);
    const Handle<char, g_free> text(g_mime_object_to_string(GMIME_OBJECT(message.get()), format.get()));
    // The result is a copy, made before the handle frees GMime's text.
    return text.get();
}
