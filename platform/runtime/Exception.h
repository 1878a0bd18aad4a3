// The failures of the suite: exceptions that carry a Spanish message for the user.
#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <stdexcept>

class Exception : public std::runtime_error
{
public:
    explicit Exception(const QString& message);
    QString Message() const;
};

/// A text or a number that the wanted type cannot hold.
class EConvertError : public Exception
{
    using Exception::Exception;
};

/// A failure of a dataset or of the application server.
class EDatabaseError : public Exception
{
    using Exception::Exception;
};

/// A change that the database may or may not have stored, so that repeating it could store it twice.
class EUnknownOutcome : public EDatabaseError
{
    using EDatabaseError::EDatabaseError;
};

/// A file that cannot be read or written.
class EInOutError : public Exception
{
    using Exception::Exception;
};

/// Runs every step, also those after one that raises, and then raises the first failure.
void RunAll(std::initializer_list<std::function<void()>> steps);
