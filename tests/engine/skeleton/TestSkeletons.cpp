/*
 * Supplies the rigs and the notification log that the skeleton tests share. HumanoidDocument holds
 * a full rig as JSON and Humanoid loads it; EventRig assembles a one-bone document from a list of
 * timed animations and sends it through the same loader. NoticeRecorder subscribes to an
 * AnimationState and gathers its notifications as text until Take is called. Expected values in
 * the tests are worked out from the numbers here, so a changed bone, key or colour has to be
 * followed up there.
 */
#include "TestSkeletons.h"

#include "engine/skeleton/SkeletonLoader.h"

#include <fmt/format.h>

#include <utility>

namespace engine::skeleton::test {

using Json = nlohmann::json;

// A new document is parsed on every call, so a caller may alter its copy without affecting other
// tests.
nlohmann::json HumanoidDocument() {
    // The torso is turned 90, so x of its children runs up the body: the head is at 40 + 4 + 32 =
    // 76. Arms are turned by a further 180 to hang down. Slots are listed back to front, and
    // "gold" holds a head and nothing else so that other names must fall back to "default". Punch
    // has two "hit" keys, the first relying on the event's defaults and the second overriding two
    // of them. Its armR key is stepped, so the arm jumps to 90 at 0.25 instead of turning
    // gradually.
    return Json::parse(R"({
  "bones": [
    { "name": "root" },
    { "name": "hip", "parent": "root", "y": 40 },
    { "name": "torso", "parent": "hip", "y": 4, "rotation": 90, "length": 30 },
    { "name": "head", "parent": "torso", "x": 32, "length": 12 },
    { "name": "armR", "parent": "torso", "x": 28, "y": -8, "rotation": 180, "length": 14 },
    { "name": "forearmR", "parent": "armR", "x": 14, "length": 12 },
    { "name": "armL", "parent": "torso", "x": 28, "y": 8, "rotation": 180, "length": 14 },
    { "name": "forearmL", "parent": "armL", "x": 14, "length": 12 },
    { "name": "thighR", "parent": "hip", "x": -6, "rotation": -90, "length": 20 },
    { "name": "shinR", "parent": "thighR", "x": 20, "length": 20 },
    { "name": "thighL", "parent": "hip", "x": 6, "rotation": -90, "length": 20 },
    { "name": "shinL", "parent": "thighL", "x": 20, "length": 20 }
  ],
  "slots": [
    { "name": "armL", "bone": "armL", "attachment": "arm" },
    { "name": "legL", "bone": "thighL", "attachment": "leg" },
    { "name": "torso", "bone": "torso", "color": "ffe0c0ff", "attachment": "torso" },
    { "name": "head", "bone": "head", "attachment": "head" },
    { "name": "legR", "bone": "thighR", "attachment": "leg" },
    { "name": "armR", "bone": "armR", "attachment": "arm" },
    { "name": "hand", "bone": "forearmR", "attachment": "open" },
    { "name": "hitPoint", "bone": "forearmR", "attachment": "GameHitPoint" }
  ],
  "skins": {
    "default": {
      "armL": { "arm": { "type": "capsule", "x": 7, "width": 16, "height": 6 } },
      "legL": { "leg": { "type": "capsule", "x": 10, "width": 22, "height": 8 } },
      "torso": { "torso": { "type": "polygon", "points": [-4, -10, 32, -12, 32, 12, -4, 10], "color": "3060c0" } },
      "head": { "head": { "type": "ellipse", "x": 6, "width": 14, "height": 12 } },
      "legR": { "leg": { "type": "capsule", "x": 10, "width": 22, "height": 8 } },
      "armR": { "arm": { "type": "capsule", "x": 7, "width": 16, "height": 6 } },
      "hand": { "open": { "type": "rectangle", "x": 14, "width": 5, "height": 5 },
                "fist": { "type": "region", "path": "fist_01", "x": 14, "width": 6, "height": 6 } },
      "hitPoint": { "GameHitPoint": { "type": "point", "x": 14, "rotation": 30 } }
    },
    "gold": {
      "head": { "head": { "type": "ellipse", "x": 6, "width": 14, "height": 12, "color": "ffd700" } }
    }
  },
  "events": { "hit": { "int": 1, "float": 0.5, "string": "light" } },
  "animations": {
    "idle": {
      "bones": { "torso": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 0.5, "angle": 4 }, { "time": 1, "angle": 0 } ] } }
    },
    "punch": {
      "duration": 0.5,
      "bones": { "armR": { "rotate": [ { "time": 0, "angle": 0, "curve": "stepped" }, { "time": 0.25, "angle": 90 } ] },
                 "hip": { "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 0.25, "x": 10, "y": 0 } ] } },
      "slots": { "hand": { "attachment": [ { "time": 0.1, "name": "fist" } ],
                           "color": [ { "time": 0, "color": "ffffffff" }, { "time": 0.5, "color": "ff000000" } ] } },
      "drawOrder": [ { "time": 0.2, "order": [ "armL", "legL", "torso", "head", "legR", "hand", "armR", "hitPoint" ] } ],
      "events": [ { "time": 0.25, "name": "hit" }, { "time": 0.3, "name": "hit", "int": 2, "string": "heavy" } ]
    },
    "run": {
      "bones": { "thighR": { "rotate": [ { "time": 0, "angle": -30 }, { "time": 0.4, "angle": 30 } ],
                             "scale": [ { "time": 0, "x": 1, "y": 1, "curve": [0.25, 0, 0.75, 1] }, { "time": 0.4, "x": 2, "y": 1 } ] },
                 "torso": { "rotate": [ { "time": 0, "angle": -10 } ] } }
    }
  }
})");
}

std::shared_ptr<const SkeletonData> Humanoid() { return SkeletonLoader::FromDocument(HumanoidDocument()); }

std::shared_ptr<const SkeletonData> EventRig(const std::vector<TimedAnimation>& animations) {
    // The empty objects are spelled out because a default Json value is null, not {}. The slot has
    // no attachment, so this rig shows nothing.
    Json doc = {{"bones", {{{"name", "b"}}}},
                {"slots", {{{"name", "s"}, {"bone", "b"}}}},
                {"events", {{"e", Json::object()}}},
                {"animations", Json::object()}};
    for (const auto& a : animations) {
        // Starting from an array keeps "events" a list, [], for an animation without keys.
        Json keys = Json::array();
        // Keys go in as given, without sorting. A time of 0.5 becomes {"time": 0.5, "name": "e",
        // "float": 0.5}, so the value also tells which key fired.
        for (float t : a.events) keys.push_back({{"time", t}, {"name", "e"}, {"float", t}});
        // The duration is written explicitly because it cannot be told from the keys, as with
        // {"a", 1, {}}, which lasts 1 s with none. A repeated name replaces the earlier animation.
        doc["animations"][a.name] = {{"duration", a.duration}, {"events", keys}};
    }
    return SkeletonLoader::FromDocument(doc);
}

// The callbacks capture this recorder's address, so it must stay in place while subscribed. The
// codes are "s" for start, "x" for end, "c" for completion and "e" with the key time for an event.
// The g format keeps six significant digits and drops trailing zeros, so 0.1f reads "e0.1" and 1
// reads "e1".
NoticeRecorder::NoticeRecorder(AnimationState& state)
    : start_(state.onStart_.Subscribe([this](TrackEntry& e) { Add(e, "s"); })),
      end_(state.onEnd_.Subscribe([this](TrackEntry& e) { Add(e, "x"); })),
      complete_(state.onComplete_.Subscribe([this](TrackEntry& e) { Add(e, "c"); })),
      event_(state.onEvent_.Subscribe(
          [this](TrackEntry& e, const SkeletonEvent& ev) { Add(e, fmt::format("e{:g}", ev.time)); })) {}

void NoticeRecorder::Add(const TrackEntry& entry, const std::string& what) {
    // The space goes in front of every notice but the first, so the text compares equal without
    // trimming: "a.e0.9 a.c".
    if (!text_.empty()) text_ += ' ';
    text_ += entry.GetAnimation().name + "." + what;
}

// Returning the text and emptying it in one step means that a call reports just what came since
// the previous one, and "" if nothing did.
std::string NoticeRecorder::Take() { return std::exchange(text_, {}); }

}  // namespace engine::skeleton::test
