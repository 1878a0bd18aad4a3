// Keeps exceptions out of Qt's event loop: a handler runs under the guard, which hands its failure to the application.
#pragma once

#include "Application.h"

#include <functional>

/// Runs `handler` and tells whether it ended normally.
template <class Handler>
bool Guarded(Handler&& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        Application.HandleException(error);
        return false;
    }
}

/// Connects a signal to a guarded handler: a method of `receiver` or a function, which takes all of the signal's
/// arguments or none.
template <class Sender, class... Args, class Receiver, class Handler>
void Bind(const std::type_identity_t<Sender>* sender, void (Sender::*signal)(Args...), Receiver* receiver,
          Handler handler)
{
    const auto call = [receiver, handler]([[maybe_unused]] Args... args) {
        if constexpr (std::is_invocable_v<Handler, Receiver*, Args...>)
            std::invoke(handler, receiver, args...);
        else if constexpr (std::is_member_function_pointer_v<Handler>)
            std::invoke(handler, receiver);
        else if constexpr (std::is_invocable_v<Handler, Args...>)
            handler(args...);
        else
            handler();
    };
    QObject::connect(sender, signal, receiver, [call](Args... args) { Guarded([&] { call(args...); }); });
}

/// Shows a failure once the event loop is back, for places where no dialog may open: painting, a change of focus.
/// Until then no key or click is taken, just as if the message were up already.
void ReportLater(QObject* context, const std::exception& error);
