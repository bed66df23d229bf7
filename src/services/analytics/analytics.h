#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/static.h"
#include "engine/scene/component.h"

namespace zentrail {

/// Name and value pairs, in the order in which they are reported.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// Somewhere that usage events go.
class EventLogger {
public:
    virtual ~EventLogger() = default;
    virtual void Record(const std::string& event, const EventParameters& parameters) = 0;
};

/// The facade through which every screen reports usage events to the two loggers.
class Analytics {
public:
    static inline Static<std::string> lastEventName;

    static void Install(std::unique_ptr<EventLogger> first, std::unique_ptr<EventLogger> second);

    static void Log(const std::string& eventName, const EventParameters& eventParams = {});
    static void Log(const std::string& eventName, const std::string& paramName, const std::string& paramValue);

    /// Sends the name of the event before it along, and does not itself count as the last event.
    static void LogWithLastEvent(const std::string& eventName);

    static void LogToSecond(const std::string& eventName, const EventParameters& eventParams);
    static void LogToSecond(const std::string& eventName, const std::string& name1, const std::string& value1,
                            const std::string& name2, const std::string& value2);
};

/// A hook for every button press and popup, which is connected to nothing.
class analytics_v3 : public Component {
public:
    static void log(std::string_view /*name*/, std::string_view /*data*/, std::string_view /*data_1*/) {}
};

}  // namespace zentrail
