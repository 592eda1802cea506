// What the host tells a plug-in about the session it runs in.
#pragma once

struct HostSettings {
    double tempo = 120.0;
    int timeSigNumerator = 4;
    int timeSigDenominator = 4;
    bool timeAvailable = true;  // false: audioMasterGetTime answers null
    bool verbose = false;       // report automation on stderr
};
