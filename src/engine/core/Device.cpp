/*
 * Fills a Device from the environment, the kernel's DMI entry and uname; a model or system name
 * that can't be read keeps its default. The live Device belongs to the launch, so Current() throws
 * on a thread without one.
 */
#include "engine/core/Device.h"

#include <cstdlib>
#include <fstream>

#include <sys/utsname.h>

#include "engine/core/Launch.h"

namespace velmora {
namespace {

// The first variable that is set and not empty decides, even if its language has no value of its
// own: LC_ALL=de_DE with LANG=ja_JP gives Other.
SystemLanguage localeLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;

        const std::string_view locale = value;
        if (locale.starts_with("ja")) return SystemLanguage::Japanese;
        if (locale.starts_with("ru")) return SystemLanguage::Russian;
        if (locale.starts_with("pt")) return SystemLanguage::Portuguese;
        if (locale.starts_with("id")) return SystemLanguage::Indonesian;
        const bool plain = locale.starts_with("C") || locale == "POSIX";
        return plain || locale.starts_with("en") ? SystemLanguage::English : SystemLanguage::Other;
    }
    return SystemLanguage::English;
}

}  // namespace

Device& Device::Current() {
    return Launch::Current().device;
}

Device Device::Detect() {
    Device device;
    device.language = localeLanguage();

    std::ifstream product("/sys/devices/virtual/dmi/id/product_name");
    if (std::string name; std::getline(product, name) && !name.empty()) device.model = name;
    if (utsname system{}; uname(&system) == 0)
        device.operatingSystem = std::string(system.sysname) + " " + system.release;
    return device;
}

}  // namespace velmora
