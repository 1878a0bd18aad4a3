/*
 * Keeps messages as UTF-8 inside std::runtime_error, and runs lists of steps through to the end
 * despite failures.
 */
#include "Exception.h"

Exception::Exception(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

QString Exception::Message() const
{
    return QString::fromUtf8(what());
}

void RunAll(std::initializer_list<std::function<void()>> steps)
{
    std::exception_ptr firstFailure;
    for (const auto& step : steps) {
        try {
            step();
        } catch (const std::exception&) {
            // Only exceptions derived from std::exception are held back; another type leaves at
            // once and skips the remaining steps.
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}
