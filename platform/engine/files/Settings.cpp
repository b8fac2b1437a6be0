/*
 * Keeps flags in one property list, which is read afresh for each call. Storing a flag reads the
 * whole file, changes one entry and hands the new text to the worker thread. Two stores in a row
 * both last, because the read of the second waits for the write of the first.
 */
#include "engine/files/Settings.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"

#include <pugixml.hpp>

#include <sstream>

namespace lantern {
namespace {

constexpr std::string_view settingsFile = "settings.plist";

ValueMap readSettings()
{
    const auto path = files().writablePath(settingsFile);
    // Asked first because reading a missing file logs an error, and before the first store there
    // is none.
    if (!files().exists(path))
        return {};
    auto settings = parseValueMap(files().read(path).value_or(""));
    if (!settings)
        logWarning("{} is damaged; the default settings are used", path);
    return std::move(settings).value_or(ValueMap());
}

void writeSettings(const ValueMap& settings)
{
    pugi::xml_document document;
    auto plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    auto dictionary = plist.append_child("dict");
    for (const auto& [key, value] : settings) {
        dictionary.append_child("key").text() = key.c_str();
        dictionary.append_child(value.asBool() ? "true" : "false");
    }
    // The text is finished before the hand-over, so the worker holds a string of its own.
    std::ostringstream xml;
    document.save(xml);
    // Flushing a file to the disk takes a frame's worth of time; a read that follows waits for it.
    files().writeLater(settingsFile, [bytes = std::move(xml).str()] { return bytes; });
}

} // namespace

bool storedBool(std::string_view key, bool fallback)
{
    const auto settings = readSettings();
    // A reference into `settings`, which must therefore stay alive beside it.
    const auto& value = valueAt(settings, key);
    return value.isNull() ? fallback : value.asBool();
}

void storeBool(std::string_view key, bool value)
{
    auto settings = readSettings();
    settings[std::string(key)] = value;
    writeSettings(settings);
}

} // namespace lantern
