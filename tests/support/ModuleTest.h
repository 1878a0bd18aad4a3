// The base of the tests that link the module's code and look inside it.
#pragma once

#include "Office.h"
#include "module/entry/UCrearPrograma.h"
#include "module/forms/UNmTulqa.h"
#include "module/requests/DNmTulqa.h"

/// Passes every request on to the real server, and remembers the queries.
class ServerSpy : public IAppServer
{
public:
    static ServerSpy& Install()
    {
        auto spy = std::make_unique<ServerSpy>();
        ServerSpy& installed = *spy;
        installed.m_server = std::exchange(FrmNmTulqa->DCOMCnction.AppServer, std::move(spy));
        return installed;
    }

    QList<RecordRequest> Queries;
    std::function<void(const RecordRequest&)> BeforeQuery;

    qsizetype Count(const QString& provider) const
    {
        return std::ranges::count(Queries, provider, &RecordRequest::Provider);
    }

    ResultSet GetRecords(const RecordRequest& request) override
    {
        Queries.append(request);
        if (BeforeQuery)
            BeforeQuery(request);
        return m_server->GetRecords(request);
    }
    Row ApplyUpdate(const RecordChange& change) override { return m_server->ApplyUpdate(change); }
    QVariant EjecutarSQL(const QVariantList& sentencia, QVariant& resultado, QString& error) override
    {
        return m_server->EjecutarSQL(sentencia, resultado, error);
    }

private:
    std::unique_ptr<IAppServer> m_server;
};

class ModuleTest : public Office
{
protected:
    WindowHandle LoadHidden(const char16_t* company = u"1", const char16_t* parameters = nullptr,
                            const char16_t* version = nullptr)
    {
        const auto text = [](const QString& value) { return reinterpret_cast<const char16_t*>(value.utf16()); };
        const Login& login = Db->Access;
        return VOpLoadDllW(0, text(login.Protocol), text(login.Alias), text(login.Server), text(login.User),
                           text(login.Password), company, parameters, version);
    }

    void Load() { SitAt(*QWidget::find(LoadHidden())); }
    void TearDown() override { VOpUnLoadDll(); }

    static SClientDataSet& Requests() { return DtmNmTulqa->QryNmTulqa; }
    static TField& Field(const QString& name) { return Requests().FieldByName(name); }
    static void GoTo(int request) { QVERIFY(Requests().Locate("RMT_TULQ", request)); }

    /// Writes fields as if they were typed, starting an edit if need be.
    static void Set(const QList<std::pair<QString, QString>>& values)
    {
        Requests().Edit();
        for (const auto& [name, text] : values)
            Field(name).SetAsString(text);
    }

    /// The texts of these fields of the current request, joined by "|".
    static QString Values(const QString& names)
    {
        QStringList texts;
        for (const QString& name : names.split(' '))
            texts.append(Field(name).AsString());
        return texts.join('|');
    }

    /// What the user is told when saving.
    static QString Save()
    {
        return FailureOf([] { Requests().Post(); });
    }
};
