/*
 * Turns a JSON file into a tree of new nodes and the timelines that refer to them. The readers
 * share one fault text through their fields: a bad value is noted there, a fallback takes its
 * place and reading goes on. Only at the end does PuppetFile::read look at that text, and then it
 * drops the whole content if there is a fault. So the helpers may return a default or null after a
 * fault, since such a result never reaches a puppet.
 */
#include "engine/animation/PuppetFile.h"

#include "engine/animation/Bone.h"
#include "engine/animation/JsonField.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr int deepestPart = 32;
constexpr std::size_t largestKeptFile = 128 * 1024;
constexpr Vec2 middle{0.5, 0.5};

template <class T>
using Table = std::map<std::string_view, T>;

// The fallback must itself be a key of the table, or the last line throws. It is also what an
// unknown name turns into once the fault is noted.
template <class T>
T lookUp(const Table<T>& table, const JsonField& field, std::string_view fallback)
{
    const std::string name = field.text(fallback);
    const auto found = table.find(name);
    if (found != table.end())
        return found->second;
    field.require(false, fmt::format("is \"{}\", which is unknown", name));
    return table.at(fallback);
}

Easing readEasing(const JsonField& field)
{
    // "step" stays at 0 for the whole stretch, so the value of the earlier key holds until the
    // time of the later one, where interpolation moves on to the next pair.
    static const Table<Easing> easings{
        {"linear", [](double t) { return t; }},
        {"step", [](double /*t*/) { return 0.0; }},
        {"sineIn", ease::sineIn},
        {"sineOut", ease::sineOut},
        {"sineInOut", ease::sineInOut},
        {"backIn", ease::backIn},
        {"backOut", ease::backOut},
        {"backInOut", ease::backInOut},
        {"exponentialIn", ease::exponentialIn},
        {"exponentialOut", ease::exponentialOut},
        {"exponentialInOut", ease::exponentialInOut},
        {"bounceOut", ease::bounceOut},
        {"elasticOut", ease::elasticOut(0.4)},
    };
    return lookUp(easings, field, "linear");
}

Property readProperty(const JsonField& field)
{
    static const Table<Property> properties{
        {"x", Property::x},           {"y", Property::y},           {"rotation", Property::rotation},
        {"scaleX", Property::scaleX}, {"scaleY", Property::scaleY}, {"opacity", Property::opacity},
    };
    // Unlike the easing, which may be left out, the property must be given; "x" only lets reading
    // go on after the fault.
    return lookUp(properties, field.required(), "x");
}

Ref<Node> createPart(const JsonField& part)
{
    const std::string type = part["type"].text("node");
    const std::string file = part["file"].text();
    if (type == "sprite")
        return Sprite::create(file);
    if (type == "button")
        return Button::create(file);
    if (type == "particles")
        return ParticleSystem::create(file);
    // A bone draws through an inner sprite, so the file name and the anchor go to that sprite
    // rather than to the bone alone.
    if (type == "bone") {
        const Ref<Bone> bone = Bone::create();
        bone->picture().setPicture(file);
        bone->picture().setAnchor(part["anchor"].point(middle));
        return bone;
    }
    // An unknown type is noted as a fault but still yields a plain node, so the caller never has
    // to deal with null.
    part["type"].require(type == "node", "is unknown");
    Ref<Node> node = Node::create();
    node->setContentSize(part["size"].size());
    return node;
}

Ref<Node> readPart(const JsonField& part, int level)
{
    Ref<Node> node = createPart(part);
    const Vec2 scale = part["scale"].point({1, 1});
    node->setName(part["name"].text());
    node->setPosition(part["position"].point());
    node->setAnchor(part["anchor"].point(middle));
    node->setScale(scale.x, scale.y);
    node->setRotation(part["rotation"].number());
    // The file gives opacity as a share and the node takes up to 255: 0.5 becomes 127.5 and rounds
    // to 128, and a value above 1 counts as 1.
    node->setOpacity(static_cast<int>(std::lround(255 * std::min(part["opacity"].amount(1), 1.0))));
    node->setCascadeOpacity(true);
    node->setVisible(part["visible"].flag(true));
    node->setZ(static_cast<int>(part["z"].number()));

    for (const JsonField& field : part["children"].elements()) {
        // Parts at the top are level 1, so level 32 is the last that is built. The limit also
        // bounds the recursion, and the siblings that follow would be just as deep, hence the
        // break.
        if (!field.require(level < deepestPart, "is nested too deeply"))
            break;
        const Ref<Node> child = readPart(field, level + 1);
        // The file places a child relative to its parent's anchor. In a parent 100 wide with its
        // anchor at 0.5, a child at x 10 ends up at 60. Top parts are not shifted here;
        // Puppet::setBounds does that for them.
        child->setPosition(child->position() + node->anchorInPoints());
        node->addChild(child);
    }
    return node;
}

// Searches the top parts in their order and takes the first match, so a name used twice animates
// the earlier one. Null comes back only together with a fault.
Node* findPart(const std::vector<Ref<Node>>& parts, const JsonField& field)
{
    const std::string name = field.required().text();
    for (const Ref<Node>& part : parts) {
        if (Node* found = part->find(name))
            return found;
    }
    field.require(false, fmt::format("\"{}\" is animated but not there", name));
    return nullptr;
}

template <class Key>
std::vector<Key> readKeys(const JsonField& track, Key (*readKey)(double time, const JsonField& key))
{
    const JsonField list = track["keys"];
    const std::vector<JsonField> fields = list.elements();
    std::vector<Key> keys;
    keys.reserve(fields.size());
    for (const JsonField& key : fields)
        keys.push_back(readKey(key[0].required().amount(), key));
    // Timeline finds its keys by binary search, which needs them in order. Equal times pass and
    // make the value jump at that moment.
    list.require(std::ranges::is_sorted(keys, {}, &Key::time), "are out of order");
    return keys;
}

Track::Key readNumberKey(double time, const JsonField& key)
{
    return {time, key[1].required().number(), readEasing(key[2])};
}

PictureTrack::Key readPictureKey(double time, const JsonField& key)
{
    return {time, key[1].required().text()};
}

Sprite* pictureOf(Node* part, const JsonField& field)
{
    // The bone is tried first because its picture is a separate sprite inside it; any other part
    // must be a sprite itself.
    auto* bone = dynamic_cast<Bone*>(part);
    Sprite* sprite = bone ? &bone->picture() : dynamic_cast<Sprite*>(part);
    field.require(sprite != nullptr, "has no picture to change");
    return sprite;
}

Timeline readTimeline(const JsonField& animation, const std::vector<Ref<Node>>& parts)
{
    Timeline timeline;
    timeline.duration = animation["duration"].required().amount();
    timeline.loops = animation["loop"].flag();
    timeline.blendTime = animation["blend"].amount();
    for (const JsonField& track : animation["tracks"].elements()) {
        Node* part = findPart(parts, track["part"]);
        // "picture" has to be caught before readProperty, whose table does not know it. Both kinds
        // of track start with an empty rest, which Timeline::takeRestPose fills in once the parts
        // stand in their final places.
        if (track["property"].text() == "picture")
            timeline.pictureTracks.push_back({pictureOf(part, track["part"]), {}, readKeys(track, readPictureKey)});
        else
            timeline.tracks.push_back({part, readProperty(track["property"]), 0, readKeys(track, readNumberKey)});
    }
    return timeline;
}

PuppetFile readContent(const JsonField& root)
{
    PuppetFile content;
    content.size = root["size"].size();
    for (const JsonField& part : root["children"].required().elements())
        content.parts.push_back(readPart(part, 1));
    // The parts must all exist by now, since each track looks up its node by name among them.
    for (const JsonField& animation : root["animations"].members())
        content.timelines[animation.name()] = readTimeline(animation, content.parts);
    return content;
}

} // namespace

std::optional<PuppetFile> PuppetFile::read(std::string_view file)
{
    const std::optional<std::string> text = files().read(file);
    if (!text)
        return std::nullopt;
    // Only the main thread reads these, so one parser serves them all and keeps its buffers, several times the size of
    // a file, from one to the next; but not those of a file as large as the story's skeleton.
    static simdjson::dom::parser parser;
    simdjson::dom::element document;
    const simdjson::error_code error = parser.parse(*text).get(document);
    std::string fault;
    // After a parse error the root has no value, and the readers below run on it all the same; the
    // fault noted next keeps the result from being used.
    const JsonField root(error ? std::nullopt : std::optional(JsonNode{document}), fault);
    if (error)
        root.require(false, fmt::format("is not JSON ({})", simdjson::error_message(error)));
    PuppetFile content = readContent(root);
    // The document lives in the parser's buffers, so this may only happen once readContent is done
    // with its fields. A file of 300 KiB makes the parser be replaced, while one of 100 KiB leaves
    // the buffers for the next file.
    if (parser.capacity() > largestKeptFile)
        parser = simdjson::dom::parser();

    if (fault.empty())
        return content;
    logError("{} is damaged: {}", file, fault);
    return std::nullopt;
}

} // namespace lantern
