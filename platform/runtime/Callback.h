// Carries an exception round the frames of a C library, which it must not unwind.
#pragma once

#include <exception>
#include <utility>

class CallbackFailure
{
public:
    /// Runs the body of a callback and tells whether it ended normally.
    template <class Body>
    bool Guard(Body&& body) noexcept
    {
        try {
            body();
            return true;
        } catch (...) {
            m_failure = std::current_exception();
            return false;
        }
    }

    /// Once the library has returned: raises what a callback raised, if any did.
    void Raise()
    {
        if (m_failure)
            std::rethrow_exception(std::exchange(m_failure, nullptr));
    }

private:
    std::exception_ptr m_failure;
};
