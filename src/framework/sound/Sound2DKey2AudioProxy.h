#pragma once

#include <string>

// The two resolvers for SampleSound2D, which read the sound table. A key without a row leaves the results untouched.
class Sound2DKey2AudioProxy {
public:
    static void OnKey2Audio(const std::string& key, std::string& clipResName, bool& isLoop, float& delay,
                            float& volume);
    static void OnKey2AudioNoParam(const std::string& key, std::string& clipResName);
};
