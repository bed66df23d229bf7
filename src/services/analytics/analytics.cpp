/*
 * Forwards usage events to two replaceable loggers. Ordinary events go to both and leave their
 * name behind, so that a later event can carry it. A separate path reaches the second logger alone
 * and leaves that name untouched.
 */
#include "services/analytics/analytics.h"

namespace zentrail {
namespace {

Static<std::unique_ptr<EventLogger>> first_logger;
Static<std::unique_ptr<EventLogger>> second_logger;

void Send(const std::unique_ptr<EventLogger>& logger, const std::string& event, const EventParameters& parameters) {
    // An event for a logger that is not installed is dropped silently, so calls before Install are
    // allowed.
    if (logger) logger->Record(event, parameters);
}

void SendToBoth(const std::string& event, const EventParameters& parameters) {
    Send(first_logger, event, parameters);
    Send(second_logger, event, parameters);
}

}  // namespace

void Analytics::Install(std::unique_ptr<EventLogger> first, std::unique_ptr<EventLogger> second) {
    // Takes ownership and destroys the logger held before; passing null switches this side off.
    first_logger = std::move(first);
    second_logger = std::move(second);
}

void Analytics::Log(const std::string& eventName, const EventParameters& eventParams) {
    SendToBoth(eventName, eventParams);
    lastEventName = eventName;
}

void Analytics::Log(const std::string& eventName, const std::string& paramName, const std::string& paramValue) {
    // Goes through the main overload, so this event also becomes the last one.
    Log(eventName, {{paramName, paramValue}});
}

void Analytics::LogWithLastEvent(const std::string& eventName) {
    // After Log("a"), LogWithLastEvent("b") sends b with last_event = a. A following
    // LogWithLastEvent("c") sends a as well, because b was not stored.
    SendToBoth(eventName, {{"last_event", *lastEventName}});
}

void Analytics::LogToSecond(const std::string& eventName, const EventParameters& eventParams) {
    Send(second_logger, eventName, eventParams);
}

void Analytics::LogToSecond(const std::string& eventName, const std::string& name1, const std::string& value1,
                            const std::string& name2, const std::string& value2) {
    LogToSecond(eventName, {{name1, value1}, {name2, value2}});
}

}  // namespace zentrail
