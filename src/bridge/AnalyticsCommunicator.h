// Analytics events of the application: three texts, one event.
#pragma once

class AnalyticsCommunicator {
public:
    AnalyticsCommunicator() = delete;

    // Sends one event; does nothing without a backend or when a text is null.
    static void callAnalyticsEvent(const char* category, const char* action, const char* label);
};
