// Game-services sign-in.
#pragma once

class GSCommunicator {
public:
    GSCommunicator() = delete;

    // Signs in to game services again; does nothing without a backend.
    static void reconnect();
};
