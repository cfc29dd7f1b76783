/*
 * Builds the skeleton data shared by the animator tests, by passing JSON text to the skeleton
 * loader.
 */
#include "AnimTestRig.h"

#include "engine/skeleton/SkeletonLoader.h"

namespace Corvane::Anim::test {

// Parses the text anew on each call. "body" and "hand" have a second attachment and "badge" starts
// with none, so tests can tell a changed slot from the setup pose. "swing" has no bone keys; its
// length comes from the stated duration. Changing durations or event times here shifts the frame
// counts the tests expect.
std::shared_ptr<const engine::skeleton::SkeletonData> SmallRig() {
    return engine::skeleton::SkeletonLoader::FromJson(R"({
  "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "y": 10 } ],
  "slots": [ { "name": "body", "bone": "root", "attachment": "plain" },
             { "name": "hand", "bone": "arm", "attachment": "fist" },
             { "name": "badge", "bone": "root" } ],
  "skins": { "default": {
      "body": { "plain": { "type": "rectangle", "width": 4, "height": 8 },
                "armored": { "type": "rectangle", "width": 5, "height": 9 } },
      "hand": { "fist": { "type": "ellipse", "width": 2, "height": 2 },
                "blade": { "type": "rectangle", "width": 1, "height": 6 } },
      "badge": { "star": { "type": "ellipse", "width": 1, "height": 1 } } } },
  "events": { "strike": {} },
  "animations": {
    "walk": { "duration": 1, "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 40 } ] } } },
    "swing": { "duration": 2,
               "events": [ { "time": 0.5, "name": "strike", "int": 3, "float": 0.25, "string": "heavy" } ] },
    "wave": { "duration": 0.5, "drawOrder": [ { "time": 0.25, "order": [ "hand", "badge", "body" ] } ] }
  }
})");
}

}  // namespace Corvane::Anim::test
