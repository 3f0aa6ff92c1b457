/*
 * Loads scene files into documents made of a node tree and a timeline, and shares them through a
 * cache keyed by full path. Loading resolves the name, looks in the cache, reads the text and
 * parses it; the JSON tree is then walked by one reader that fills the records. Text that isn't
 * JSON, a top level that isn't an object or a wrong format name refuses the whole file. Faults in
 * single fields are logged and the rest is still read. The timeline lookups at the end rely on the
 * keyframe order set up while reading.
 */
#include "scene_document.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "../core/log.h"
#include "../platform/file_utils.h"
#include "json_value.h"

namespace eng {

namespace {

// 16,777,216 bytes. The loader applies it before parsing, and the parser gets it too, for callers
// that hand over text directly.
constexpr size_t kMaxFileBytes = size_t(16) << 20;
// Frame numbers and z-orders beyond this are surely mistakes, and keep the int arithmetic safe.
constexpr double kIntLimit = 1e9;

// A local static is built on first use, so the cache doesn't depend on the order in which globals
// are initialised.
std::unordered_map<std::string, std::shared_ptr<const SceneDocument>>& documentCache() {
    static std::unordered_map<std::string, std::shared_ptr<const SceneDocument>> cache;
    return cache;
}

// Reads the fields of one file, naming the file and the node or track in every complaint.
class DocumentReader {
public:
    // Only a reference to the name is kept, so the string must outlive the reader.
    explicit DocumentReader(const std::string& file) : file_(file) {}

    // Only logs. The caller decides what is left out, and reading goes on.
    void complain(const std::string& where, const std::string& what) const {
        log::error("scene", "%s: %s: %s", file_.c_str(), where.c_str(), what.c_str());
    }

    // As with the other optional results here, nothing comes back for a wrong type, so a record's
    // field ends up unset, as if the file had not named it.
    std::optional<float> number(const json::Value& v, const std::string& where, const char* field) const {
        if (!v.isNumber()) {
            complain(where, std::string(field) + " is not a number");
            return std::nullopt;
        }
        return float(v.asNumber());
    }

    std::optional<int> integer(const json::Value& v, const std::string& where, const char* field) const {
        // The range is tested before rounding, since a huge double has no int to become. Even the
        // difference of two accepted values, at most 2e9, still fits a 32-bit int.
        if (!v.isNumber() || std::fabs(v.asNumber()) > kIntLimit) {
            complain(where, std::string(field) + " is not a whole number in range");
            return std::nullopt;
        }
        // Fractions are rounded, halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        return int(std::lround(v.asNumber()));
    }

    // [n0, n1, ...] with exactly `count` numbers.
    bool numbers(const json::Value& v, size_t count, float* out, const std::string& where, const char* field) const {
        // All entries are checked before the first is written, so on failure the output array is
        // untouched.
        if (!v.isArray() || v.items().size() != count ||
            !std::all_of(v.items().begin(), v.items().end(), [](const json::Value& i) { return i.isNumber(); })) {
            complain(where, std::string(field) + " needs " + std::to_string(count) + " numbers");
            return false;
        }
        for (size_t i = 0; i < count; ++i) out[i] = float(v.items()[i].asNumber());
        return true;
    }

    std::optional<Vec2> pair(const json::Value& v, const std::string& where, const char* field) const {
        float n[2];
        if (!numbers(v, 2, n, where, field)) return std::nullopt;
        return Vec2(n[0], n[1]);
    }

    // Scale may be one number for both axes.
    std::optional<Vec2> scale(const json::Value& v, const std::string& where) const {
        if (v.isNumber()) return Vec2(float(v.asNumber()), float(v.asNumber()));
        return pair(v, where, "scale");
    }

    // Clamps before rounding, because converting an out-of-range number to a byte would wrap: 300
    // gives 255, -4 gives 0 and 127.5 gives 128.
    static uint8_t byte(float f) { return uint8_t(std::lround(std::clamp(f, 0.f, 255.f))); }

    std::optional<Color3B> color(const json::Value& v, const std::string& where) const {
        float n[3];
        if (!numbers(v, 3, n, where, "color")) return std::nullopt;
        return Color3B{byte(n[0]), byte(n[1]), byte(n[2])};
    }

    std::optional<bool> boolean(const json::Value& v, const std::string& where, const char* field) const {
        if (!v.isBool()) {
            complain(where, std::string(field) + " is not true or false");
            return std::nullopt;
        }
        return v.asBool();
    }

    // A wrong type gives an empty string, which callers can't tell from an empty string in the
    // file; the complaint is the only difference.
    std::string text(const json::Value& v, const std::string& where, const char* field) const {
        if (!v.isString()) {
            complain(where, std::string(field) + " is not a string");
            return {};
        }
        return v.asString();
    }

    // Reads a node and, recursively, its children. A record always comes back: an entry that isn't
    // an object yields a default one, so children keep the positions they have in the file. The
    // recursion is bounded by the JSON depth limit. Each generation takes two levels, the node and
    // its children array, so a limit of 256 allows 128 generations.
    NodeRecord node(const json::Value& v, const std::string& parentPath) const {
        NodeRecord record;
        if (!v.isObject()) {
            complain(parentPath.empty() ? "root" : parentPath, "a node is not an object");
            return record;
        }
        // The name is read first because the path used in later complaints is built from it; a
        // fault in the name itself is reported under the parent.
        if (auto* f = v.find("name")) record.name = text(*f, parentPath, "name");
        // For a root called menu with a child play, the child's path reads: node "menu"/play.
        const std::string where = parentPath.empty() ? "node \"" + record.name + "\""
                                                     : parentPath + "/" + record.name;
        if (auto* f = v.find("kind")) {
            std::string kind = text(*f, where, "kind");
            if (kind == "node") record.kind = NodeKind::Node;
            else if (kind == "sprite") record.kind = NodeKind::Sprite;
            else if (kind == "particle") record.kind = NodeKind::Particle;
            else if (kind == "instance") record.kind = NodeKind::Instance;
            else complain(where, "unknown kind \"" + kind + "\", read as node");
        }
        if (auto* f = v.find("position")) record.position = pair(*f, where, "position");
        if (auto* f = v.find("anchor")) record.anchor = pair(*f, where, "anchor");
        if (auto* f = v.find("size")) {
            // The pair is unpacked because the record holds a Size and not a Vec2; a bad pair
            // leaves the size unset.
            if (auto s = pair(*f, where, "size")) record.size = Size(s->x, s->y);
        }
        if (auto* f = v.find("scale")) record.scale = scale(*f, where);
        if (auto* f = v.find("rotation")) record.rotation = number(*f, where, "rotation");
        if (auto* f = v.find("skew")) record.skew = pair(*f, where, "skew");
        if (auto* f = v.find("visible")) record.visible = boolean(*f, where, "visible");
        if (auto* f = v.find("opacity")) {
            if (auto o = number(*f, where, "opacity")) record.opacity = byte(*o);
        }
        if (auto* f = v.find("color")) record.color = color(*f, where);
        if (auto* f = v.find("z")) record.z = integer(*f, where, "z");
        if (auto* f = v.find("image")) record.image = text(*f, where, "image");
        if (auto* f = v.find("rect")) {
            float n[4];
            if (numbers(*f, 4, n, where, "rect")) record.rect = Rect(n[0], n[1], n[2], n[3]);
        }
        if (auto* f = v.find("flip")) {
            // Both entries must be booleans before either is stored, so a faulty flip never sets
            // just one axis.
            if (f->isArray() && f->items().size() == 2 && f->items()[0].isBool() && f->items()[1].isBool()) {
                record.flipX = f->items()[0].asBool();
                record.flipY = f->items()[1].asBool();
            } else {
                complain(where, "flip needs two booleans");
            }
        }
        if (auto* f = v.find("particle")) record.particle = text(*f, where, "particle");
        if (auto* f = v.find("file")) record.file = text(*f, where, "file");
        // The record is kept all the same; whoever uses it must be ready for an instance with an
        // empty file name.
        if (record.kind == NodeKind::Instance && record.file.empty()) complain(where, "an instance names no file");
        if (auto* f = v.find("children")) {
            if (!f->isArray()) {
                complain(where, "children is not an array");
            } else {
                record.children.reserve(f->items().size());
                // The node's own path is passed down as the parent path, which is how paths grow
                // with depth.
                for (const auto& child : f->items()) record.children.push_back(node(child, where));
            }
        }
        return record;
    }

    std::optional<TrackProperty> property(const std::string& name) const {
        static const std::pair<const char*, TrackProperty> names[] = {
            {"position", TrackProperty::Position}, {"scale", TrackProperty::Scale},
            {"rotation", TrackProperty::Rotation}, {"skew", TrackProperty::Skew},
            {"opacity", TrackProperty::Opacity},   {"color", TrackProperty::Color},
            {"visible", TrackProperty::Visible},   {"image", TrackProperty::Image},
            {"z", TrackProperty::Z},
        };
        for (const auto& [n, p] : names)
            if (name == n) return p;
        return std::nullopt;
    }

    // Stores a value in the form its property uses: numbers in k.v from index 0 up, an image name
    // in k.text. False means the keyframe must be dropped.
    bool keyframeValue(TrackProperty p, const json::Value& v, Keyframe& k, const std::string& where) const {
        switch (p) {
            case TrackProperty::Position:
            case TrackProperty::Skew:
                return numbers(v, 2, k.v, where, "value");
            case TrackProperty::Scale: {
                auto s = scale(v, where);
                if (s) k.v[0] = s->x, k.v[1] = s->y;
                return s.has_value();
            }
            case TrackProperty::Rotation:
            case TrackProperty::Opacity: {
                auto n = number(v, where, "value");
                // Opacity is limited to 0 to 255 but keeps its fraction, unlike a node's own
                // opacity, which is rounded to a byte. Rotation passes unchanged, so angles beyond
                // a full turn survive.
                if (n) k.v[0] = p == TrackProperty::Opacity ? std::clamp(*n, 0.f, 255.f) : *n;
                return n.has_value();
            }
            case TrackProperty::Color:
                if (!numbers(v, 3, k.v, where, "value")) return false;
                for (float& c : k.v) c = std::clamp(c, 0.f, 255.f);
                return true;
            case TrackProperty::Visible: {
                auto b = boolean(v, where, "value");
                // Booleans share the number slots, as 1 for visible and 0 for hidden.
                if (b) k.v[0] = *b ? 1.f : 0.f;
                return b.has_value();
            }
            case TrackProperty::Image:
                if (!v.isString()) return (complain(where, "value is not a file name"), false);
                k.text = v.asString();
                return true;
            case TrackProperty::Z: {
                auto z = integer(v, where, "value");
                if (z) k.v[0] = float(*z);
                return z.has_value();
            }
        }
        return false;
    }

    // Gives back nothing when the track can't be used: not an object, an unknown property, no
    // keyframes array, or no keyframe left after the bad ones are dropped.
    std::optional<Track> track(const json::Value& v, size_t index) const {
        std::string where = "track " + std::to_string(index);
        if (!v.isObject()) return (complain(where, "is not an object"), std::nullopt);
        Track t;
        if (auto* f = v.find("node")) t.nodePath = text(*f, where, "node");
        std::string propertyName;
        if (auto* f = v.find("property")) propertyName = text(*f, where, "property");
        where += " (" + t.nodePath + " " + propertyName + ")";
        // The property is settled before the keyframes are read, since it decides what shape their
        // values must have.
        auto p = property(propertyName);
        if (!p) return (complain(where, "unknown property, track skipped"), std::nullopt);
        t.property = *p;
        const json::Value* keys = v.find("keyframes");
        if (!keys || !keys->isArray()) return (complain(where, "has no keyframes array"), std::nullopt);
        for (const auto& kv : keys->items()) {
            const json::Value* frame = kv.isObject() ? kv.find("frame") : nullptr;
            const json::Value* value = kv.isObject() ? kv.find("value") : nullptr;
            if (!frame || !value) {
                complain(where, "a keyframe lacks its frame or value");
                continue;
            }
            Keyframe k;
            auto f = integer(*frame, where, "frame");
            // One bad keyframe is left out without losing the track. The frame is checked first,
            // so a keyframe with a bad frame gets no second complaint about its value.
            if (!f || !keyframeValue(t.property, *value, k, where)) continue;
            k.frame = *f;
            if (auto* e = kv.find("ease")) {
                std::string name = text(*e, where, "ease");
                // An unknown name costs only a warning, and the keyframe keeps the ease it was
                // created with.
                if (auto ease = easeFromName(name)) k.ease = *ease;
                else log::warn("scene", "%s: %s: unknown ease \"%s\", read as linear", file_.c_str(), where.c_str(), name.c_str());
            }
            t.keyframes.push_back(std::move(k));
        }
        if (t.keyframes.empty()) return std::nullopt;
        // Files may list keyframes in any order, but Track::hasKeyframeIn() searches by halving
        // and needs them ascending. The stable sort keeps keyframes of the same frame in file
        // order.
        std::stable_sort(t.keyframes.begin(), t.keyframes.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
        return t;
    }

    // The result is never null: a missing or malformed timeline gives an empty one that still
    // carries the file name.
    std::shared_ptr<const TimelineData> timeline(const json::Value* v) const {
        auto data = std::make_shared<TimelineData>();
        data->file = file_;
        if (!v) return data;
        if (!v->isObject()) return (complain("timeline", "is not an object"), data);
        if (auto* f = v->find("fps")) {
            auto fps = number(*f, "timeline", "fps");
            // Rates above 0 and up to 1000 are accepted; otherwise the field keeps its initial
            // value.
            if (fps && *fps > 0.f && *fps <= 1000.f) data->fps = *fps;
            else complain("timeline", "fps must be above 0, 60 used");
        }
        // An unreadable or negative duration becomes 0.
        if (auto* f = v->find("duration")) data->duration = std::max(0, integer(*f, "timeline", "duration").value_or(0));
        if (auto* f = v->find("animations"); f && f->isArray()) {
            for (const auto& a : f->items()) {
                NamedRange r;
                // find() returns null on anything but an object, so a stray number in the array
                // ends in the complaint below instead of needing a type check.
                const json::Value *name = a.find("name"), *start = a.find("start"), *end = a.find("end");
                if (!name || !start || !end) {
                    complain("timeline", "an animation needs name, start and end");
                    continue;
                }
                r.name = text(*name, "animation", "name");
                const std::string where = "animation \"" + r.name + "\"";
                auto s = integer(*start, where, "start"), e = integer(*end, where, "end");
                if (!s || !e) continue;
                // Equal start and end are accepted, giving a range of a single frame.
                if (*e < *s) {
                    complain(where, "ends before it starts");
                    continue;
                }
                r.start = *s;
                r.end = *e;
                data->animations.push_back(std::move(r));
            }
        }
        if (auto* f = v->find("tracks"); f && f->isArray()) {
            // The index is the track's position in the file, counted from 0 with skipped tracks
            // included, so it may differ from its position in the result.
            for (size_t i = 0; i < f->items().size(); ++i)
                if (auto t = track(f->items()[i], i)) data->tracks.push_back(std::move(*t));
        }
        return data;
    }

private:
    const std::string& file_;
};

}  // namespace

std::shared_ptr<SceneDocument> parseSceneDocument(const std::string& file, const std::string& text) {
    json::ParseError error;
    json::ParseLimits limits;
    limits.maxBytes = kMaxFileBytes;
    // The values own their strings, so nothing read below refers back to the text.
    auto json = json::parse(text, error, limits);
    if (!json) {
        log::error("scene", "%s:%d:%d: %s (byte %zu)", file.c_str(), error.line, error.column,
                   error.message.c_str(), error.offset);
        return nullptr;
    }
    DocumentReader reader(file);
    if (!json->isObject()) return (reader.complain("document", "is not an object"), nullptr);
    // A file without a format is accepted; one whose format is another name or not a string is
    // refused.
    if (auto* f = json->find("format"); f && !(f->isString() && f->asString() == "pellavine-scene"))
        return (reader.complain("document", "is not a scene file"), nullptr);
    if (auto* f = json->find("version"); f && f->isNumber() && f->asNumber() > 1)
        log::warn("scene", "%s: version %g is newer than this reader; reading what it knows", file.c_str(), f->asNumber());
    auto doc = std::make_shared<SceneDocument>();
    doc->file = file;
    // Without a root the document is still returned, with a default root node, so its timeline
    // stays usable.
    if (auto* root = json->find("root")) doc->root = reader.node(*root, "");
    else reader.complain("document", "has no root");
    doc->timeline = reader.timeline(json->find("timeline"));
    return doc;
}

// Returns null on failure and caches successes only, so a file that was missing or broken is tried
// again on the next call.
std::shared_ptr<const SceneDocument> loadSceneDocument(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathForFilename(file);
    if (path.empty()) {
        log::error("scene", "scene file %s not found", file.c_str());
        return nullptr;
    }
    auto& cache = documentCache();
    // Different names that resolve to the same path share one document, which keeps the name it
    // was first loaded under.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string text;
    if (!files->getContents(path, text)) {
        log::error("scene", "scene file %s cannot be read", file.c_str());
        return nullptr;
    }
    if (text.size() > kMaxFileBytes) {
        log::error("scene", "scene file %s is too large (%zu bytes)", file.c_str(), text.size());
        return nullptr;
    }
    auto doc = parseSceneDocument(file, text);
    if (!doc) return nullptr;
    // The path is set before the document is shared, because afterwards it is handed out as const
    // only.
    doc->path = path;
    cache.emplace(path, doc);
    return doc;
}

// Documents still held elsewhere live on through their shared pointers; the next load of the same
// path reads the file again and gives a separate object.
void purgeSceneDocuments() { documentCache().clear(); }

// With duplicate names the first in file order wins. The pointer leads into this timeline's list
// and is valid only as long as that list is unchanged.
const NamedRange* TimelineData::findAnimation(const std::string& name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

// Both ends are inclusive. The search finds the first keyframe at or after start, and only that
// one needs testing against end. With keyframes at 0, 10 and 20, the range 10 to 15 finds 10 and
// is true; 11 to 19 finds 20 and is false. A track without keyframes gives false.
bool Track::hasKeyframeIn(int start, int end) const {
    auto it = std::lower_bound(keyframes.begin(), keyframes.end(), start,
                               [](const Keyframe& k, int f) { return k.frame < f; });
    return it != keyframes.end() && it->frame <= end;
}

}  // namespace eng
