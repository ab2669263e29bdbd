// What the game knows of the machine that it runs on. Whoever hosts the launch keeps it up to date.
#pragma once

#include <string>

namespace velmora {

enum class SystemLanguage { English, Japanese, Russian, Portuguese, Indonesian, Other };

struct Device {
    std::string model = "PC";
    std::string operatingSystem = "Linux";
    SystemLanguage language = SystemLanguage::English;

    int screenWidth = 1280;  // pixels
    int screenHeight = 720;
    int targetFrameRate = 60;  // set by the game; the window keeps to it
    bool networkReachable = true;

    static Device& Current();

    // Asks the operating system for the model, its own name and the language.
    static Device Detect();
};

}  // namespace velmora
