/*
 * Turns a property list into typed values while keeping one verdict, `usable_`, on the whole file.
 * The constructor parses the file into `values_`; the typed readers then fetch through `value` and
 * report trouble through `reject`, which clears the verdict for good. A reader still returns after
 * a fault, so a caller can read all its keys first and ask `isUsable` afterwards.
 */
#include "food_module/process/ProcessPlist.h"

#include "engine/core/Log.h"
#include "engine/core/Numbered.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"

#include <algorithm>

namespace lantern {

ProcessPlist::ProcessPlist(std::string path, Vec2 designOffset) : path_(std::move(path)), designOffset_(designOffset)
{
    const auto xml = files().read(path_);
    auto values = xml ? parseValueMap(*xml) : std::nullopt;
    // A file that cannot be read has been reported already.
    if (xml && !values)
        logError("{} is not a property list", path_);
    usable_ = values.has_value();
    values_ = std::move(values).value_or(ValueMap{});
}

bool ProcessPlist::has(const std::string& key) const
{
    return values_.contains(key);
}

std::string ProcessPlist::text(const std::string& key)
{
    return value(key).asString();
}

std::string ProcessPlist::file(const std::string& key)
{
    std::string name = text(key);
    requireFile(key, name);
    return name;
}

std::string ProcessPlist::fileOrEmpty(const std::string& key)
{
    return text(key).empty() ? std::string() : file(key);
}

int ProcessPlist::integer(const std::string& key)
{
    const Value& number = value(key);
    if (!number.isNumber())
        reject(key, "is not a number");
    return number.asInt();
}

Vec2 ProcessPlist::point(const std::string& key)
{
    const auto parsed = parsePoint(text(key));
    if (!parsed)
        reject(key, "is not a point");
    return parsed.value_or(Vec2{});
}

FrameRange ProcessPlist::frames(const std::string& formatKey)
{
    FrameRange range{text(formatKey), integer("begin"), integer("end")};
    // The range may count down: begin 5 and end 2 check pictures 2 to 5, while `range` keeps its
    // own order. The loop ends at the first missing picture, and does not start when one of the
    // numbers could not be read.
    const auto [lowest, highest] = std::minmax(range.begin, range.end);
    for (int number = lowest; number <= highest && usable_; ++number)
        requireFile(formatKey, numbered(range.format, number));
    return range;
}

void ProcessPlist::reject(const std::string& key, const std::string& reason)
{
    // `exchange` clears the flag and tells whether it was still set, so follow-on faults stay
    // silent.
    if (std::exchange(usable_, false))
        logError("{}: \"{}\" {}", path_, key, reason);
}

const Value& ProcessPlist::value(const std::string& key)
{
    if (!has(key))
        reject(key, "is missing");
    return valueAt(values_, key);
}

void ProcessPlist::requireFile(const std::string& key, const std::string& name)
{
    if (name.empty() || !files().exists(name))
        reject(key, "names the file \"" + name + "\", which does not exist");
}

} // namespace lantern
