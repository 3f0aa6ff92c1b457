/*
 * Reads a particle effect from a property list in XML: one dictionary of alternating keys and
 * values. A table maps each known key to a reader that checks the value's element type and stores
 * it in the definition. parseParticleDefinition() walks the pairs and stops at the first bad one,
 * while unknown keys are only warned about. A new setting needs a field in the definition and a
 * row in the table.
 */
#include "particle_definition.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>

#include "../core/log.h"

namespace eng {

namespace {

using namespace tinyxml2;

bool readNumber(const XMLElement* value, float& out) {
    const char* name = value->Name();
    if (std::strcmp(name, "real") != 0 && std::strcmp(name, "integer") != 0) return false;
    // Null for an element without text, which is refused like text that does not start with a
    // number.
    const char* text = value->GetText();
    if (!text) return false;
    char* end = nullptr;
    double v = std::strtod(text, &end);
    if (end == text) return false;
    out = float(v);
    return true;
}

// Takes exactly "#" and eight hex digits in the order red, green, blue, alpha. "#FF800040" gives
// 1, 128/255 (about 0.50), 0 and 64/255 (about 0.25).
bool readColour(const XMLElement* value, Color4F& out) {
    if (std::strcmp(value->Name(), "string") != 0) return false;
    const char* text = value->GetText();
    if (!text || std::strlen(text) != 9 || text[0] != '#') return false;
    char* end = nullptr;
    unsigned long rgba = std::strtoul(text + 1, &end, 16);
    // The length is already checked, so a stray character such as the G in "#FF80G040" shows up
    // here as an early stop.
    if (*end != '\0') return false;
    out = {float((rgba >> 24) & 0xFF) / 255.f, float((rgba >> 16) & 0xFF) / 255.f, float((rgba >> 8) & 0xFF) / 255.f,
           float(rgba & 0xFF) / 255.f};
    return true;
}

using Reader = std::function<bool(const XMLElement*, ParticleDefinition&)>;

// Makes a reader for one float field. The pointer to member names the field, not an object, so the
// same reader serves any definition.
Reader number(float ParticleDefinition::*field) {
    return [field](const XMLElement* v, ParticleDefinition& d) { return readNumber(v, d.*field); };
}

Reader colour(Color4F ParticleDefinition::*field) {
    return [field](const XMLElement* v, ParticleDefinition& d) { return readColour(v, d.*field); };
}

// Built on the first call and kept, so later files reuse the same table.
const std::map<std::string, Reader>& readers() {
    using D = ParticleDefinition;
    static const std::map<std::string, Reader> table = {
        {"kind",
         [](const XMLElement* v, D& d) {
             const char* t = v->GetText();
             if (std::strcmp(v->Name(), "string") != 0 || !t) return false;
             // Matched exactly, case included; any other word fails the whole file rather than
             // falling back to a default.
             if (std::strcmp(t, "gravity") == 0) d.kind = D::Kind::Gravity;
             else if (std::strcmp(t, "radial") == 0) d.kind = D::Kind::Radial;
             else return false;
             return true;
         }},
        {"texture",
         [](const XMLElement* v, D& d) {
             if (std::strcmp(v->Name(), "string") != 0 || !v->GetText()) return false;
             d.texture = v->GetText();
             return true;
         }},
        {"capacity",
         [](const XMLElement* v, D& d) {
             float c = 0.f;
             // An unreadable or negative figure fails the file, while one too large is only cut to
             // the limit. The limit test below is negated so that NaN, which strtod accepts and
             // which passes the test here, is cut as well and never reaches the cast to int.
             if (!readNumber(v, c) || c < 0.f) return false;
             // Room for every particle is taken at once, so a wild figure would take the memory.
             if (!(c <= float(D::kMaxCapacity))) {
                 log::warn("particle", "capacity %g is more than %d: using %d", double(c), D::kMaxCapacity,
                           D::kMaxCapacity);
                 c = float(D::kMaxCapacity);
             }
             // The fraction is dropped: 12.7 becomes 12.
             d.capacity = int(c);
             return true;
         }},
        {"additive",
         [](const XMLElement* v, D& d) {
             // A flag is the element itself, <true/> or <false/>, not a text inside one.
             if (std::strcmp(v->Name(), "true") == 0) d.additive = true;
             else if (std::strcmp(v->Name(), "false") == 0) d.additive = false;
             else return false;
             return true;
         }},
        {"duration", number(&D::duration)}, {"rate", number(&D::rate)},
        {"life", number(&D::life)}, {"lifeVariance", number(&D::lifeVariance)},
        {"angle", number(&D::angle)}, {"angleVariance", number(&D::angleVariance)},
        {"spreadX", number(&D::spreadX)}, {"spreadY", number(&D::spreadY)},
        {"sizeStart", number(&D::sizeStart)}, {"sizeStartVariance", number(&D::sizeStartVariance)},
        {"sizeEnd", number(&D::sizeEnd)}, {"sizeEndVariance", number(&D::sizeEndVariance)},
        {"colorStart", colour(&D::colorStart)}, {"colorStartVariance", colour(&D::colorStartVariance)},
        {"colorEnd", colour(&D::colorEnd)}, {"colorEndVariance", colour(&D::colorEndVariance)},
        {"spinStart", number(&D::spinStart)}, {"spinStartVariance", number(&D::spinStartVariance)},
        {"spinEnd", number(&D::spinEnd)}, {"spinEndVariance", number(&D::spinEndVariance)},
        {"speed", number(&D::speed)}, {"speedVariance", number(&D::speedVariance)},
        {"gravityX", number(&D::gravityX)}, {"gravityY", number(&D::gravityY)},
        {"radialAccel", number(&D::radialAccel)}, {"radialAccelVariance", number(&D::radialAccelVariance)},
        {"tangentialAccel", number(&D::tangentialAccel)},
        {"tangentialAccelVariance", number(&D::tangentialAccelVariance)},
        {"radiusStart", number(&D::radiusStart)}, {"radiusStartVariance", number(&D::radiusStartVariance)},
        {"radiusEnd", number(&D::radiusEnd)}, {"radiusEndVariance", number(&D::radiusEndVariance)},
        {"spinRate", number(&D::spinRate)}, {"spinRateVariance", number(&D::spinRateVariance)},
    };
    return table;
}

}  // namespace

// Returns false with a message in error at the first fault, and out then keeps what it held. On
// success error is not touched, so callers must go by the result.
bool parseParticleDefinition(const std::string& text, ParticleDefinition& out, std::string& error) {
    XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != XML_SUCCESS) {
        error = doc.ErrorStr();
        return false;
    }
    const XMLElement* plist = doc.FirstChildElement("plist");
    const XMLElement* dict = plist ? plist->FirstChildElement("dict") : nullptr;
    if (!dict) {
        error = "no <plist><dict>";
        return false;
    }
    // Filled apart from out, so a file that fails halfway leaves no mixture. Keys the file does
    // not give keep the definition's own defaults, and for a key given twice the later value wins.
    ParticleDefinition def;
    for (const XMLElement* key = dict->FirstChildElement(); key; key = key->NextSiblingElement()) {
        if (std::strcmp(key->Name(), "key") != 0 || !key->GetText()) {
            error = std::string("expected <key>, found <") + key->Name() + ">";
            return false;
        }
        // Any element will do as a value here; whether it is the right kind is for the reader to
        // say.
        const XMLElement* value = key->NextSiblingElement();
        if (!value) {
            error = std::string("no value for ") + key->GetText();
            return false;
        }
        auto reader = readers().find(key->GetText());
        if (reader == readers().end()) {
            // Its value is stepped over below unread, whatever it holds, so the pairs after it
            // still line up.
            log::warn("particle", "unknown key %s ignored", key->GetText());
        } else if (!reader->second(value, def)) {
            error = std::string("bad <") + value->Name() + "> for " + key->GetText();
            return false;
        }
        // Moves onto the value, and the loop's own step then goes on to the next key.
        key = value;
    }
    out = def;
    return true;
}

}  // namespace eng
