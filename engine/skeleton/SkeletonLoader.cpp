/*
 * Turns JSON text, MessagePack bytes or an already decoded document into shared, read-only
 * SkeletonData. Both encoded forms pass a limits check, are decoded without exceptions, and meet
 * in FromDocument, where a DocumentReader fills its data section by section. Names are resolved to
 * indices along the way, so a section can refer only to what has been read before it. The first
 * problem stops the reading, is logged, and yields null instead of partial data.
 */
#include "engine/skeleton/SkeletonLoader.h"

#include "engine/core/Log.h"
#include "engine/resources/DocumentLimits.h"
#include "engine/skeleton/JsonFields.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace engine::skeleton {
namespace {

using Json = nlohmann::json;

// Shared by the text and the MessagePack entry points, and applied before decoding.
constexpr DocumentLimits kLimits{.maxBytes = SkeletonLoader::kMaxBytes};

// Builds SkeletonData from a parsed document; stops at the first problem.
class DocumentReader {
public:
    explicit DocumentReader(float scale) : scale_(scale) {}

    std::shared_ptr<const SkeletonData> Read(const Json& doc) {
        if (!doc.is_object()) return Reject("the document is not an object");
        // The scale multiplies positions and sizes, so a NaN or infinity here would spread through
        // the whole skeleton.
        if (!std::isfinite(scale_)) return Reject("the scale is not finite");
        // The order matters: slots look up bones, skins look up slots, the setup check needs slots
        // and skins, and animations look up bones, slots, skins and events.
        if (!ReadBones(doc) || !ReadSlots(doc) || !ReadEvents(doc) || !ReadSkins(doc) ||
            !CheckSetupAttachments() || !ReadAnimations(doc))
            return Reject(f_.Error());
        // Moves the data out, so a reader serves one document only.
        return std::make_shared<const SkeletonData>(std::move(data_));
    }

private:
    std::shared_ptr<const SkeletonData> Reject(const char* why) {
        Log::Error("Skeleton data rejected: {}", why ? why : "unknown problem");
        return nullptr;
    }

    // Each entry of an array field must be an object.
    template <typename Fn>
    bool EachObject(const Json& list, Fn&& fn) {
        // When fn returns false the loop just passes it on, so fn must have recorded the reason in
        // f_ itself.
        for (const auto& item : list) {
            if (!item.is_object()) return f_.Fail("a list entry is not an object");
            if (!fn(item)) return false;
        }
        return true;
    }

    // nlohmann::json keeps object members sorted by key, so events, skins and animations are
    // stored in name order, not in the order of the text.
    template <typename Fn>
    bool EachMember(const Json& object, Fn&& fn) {
        for (const auto& [key, value] : object.items()) {
            if (!value.is_object()) return f_.Fail("a named entry is not an object");
            if (!fn(key, value)) return false;
        }
        return true;
    }

    // Runs fn on each named entry of an optional object field.
    template <typename Fn>
    bool ForNamed(const Json& parent, const char* key, Fn&& fn) {
        const Json* object = f_.Object(parent, key);
        // A null object can mean missing, which is fine, or of the wrong type, which is not;
        // Failed() separates the two.
        if (f_.Failed()) return false;
        return !object || EachMember(*object, fn);
    }

    bool ReadBones(const Json& doc) {
        const Json* list = f_.Array(doc, "bones");
        // Bones are required. For a field of the wrong type Fail keeps the earlier text, so this
        // message appears only when the list is missing or empty.
        if (!list || list->empty()) return f_.Fail("the skeleton has no bones");
        return EachObject(*list, [&](const Json& b) { return ReadBone(b); });
    }

    bool ReadBone(const Json& b) {
        BoneData bone;
        std::string parent;
        if (!f_.RequiredString(b, "name", bone.name) || !f_.String(b, "parent", parent) ||
            !f_.Float(b, "x", bone.x) || !f_.Float(b, "y", bone.y) || !f_.Float(b, "rotation", bone.rotation) ||
            !f_.Float(b, "scaleX", bone.scaleX) || !f_.Float(b, "scaleY", bone.scaleY) ||
            !f_.Float(b, "length", bone.length))
            return false;
        // Names must be unique because everything else refers to a bone by name, and a lookup
        // would find only the first.
        if (data_.FindBone(bone.name) >= 0) return f_.Fail("two bones have the same name");
        if (b.contains("parent")) {
            // Only bones already stored can be found, which enforces parent before child and rules
            // out cycles: a bone naming itself fails too, as it is added further down.
            // Skeleton::UpdateWorldTransform depends on this order.
            bone.parent = data_.FindBone(parent);
            if (bone.parent < 0) return f_.Fail("a bone's parent is unknown or comes after it");
        }
        // Only lengths are scaled; rotation and scale factors do not depend on the unit. With a
        // scale of 0.01, x = 250 becomes 2.5.
        bone.x *= scale_, bone.y *= scale_, bone.length *= scale_;
        data_.bones.push_back(std::move(bone));
        return true;
    }

    bool ReadSlots(const Json& doc) {
        const Json* list = f_.Array(doc, "slots");
        if (f_.Failed()) return false;
        // A skeleton without slots is valid, unlike one without bones.
        return !list || EachObject(*list, [&](const Json& s) { return ReadSlot(s); });
    }

    bool ReadSlot(const Json& s) {
        SlotData slot;
        std::string bone;
        if (!f_.RequiredString(s, "name", slot.name) || !f_.RequiredString(s, "bone", bone) ||
            !f_.Colour(s, "color", slot.color) || !f_.String(s, "attachment", slot.attachment))
            return false;
        if (data_.FindSlot(slot.name) >= 0) return f_.Fail("two slots have the same name");
        slot.bone = data_.FindBone(bone);
        if (slot.bone < 0) return f_.Fail("a slot names an unknown bone");
        // The position in this list is the slot's index for skins and timelines, and also its
        // place in the setup draw order.
        data_.slots.push_back(std::move(slot));
        return true;
    }

    bool ReadEvents(const Json& doc) {
        return ForNamed(doc, "events", [&](const std::string& name, const Json& e) {
            EventData event;
            event.name = name;
            // These values are the event's defaults; ReadEventKeys copies them into keys that do
            // not give their own.
            if (!f_.Int(e, "int", event.intValue) || !f_.Float(e, "float", event.floatValue) ||
                !f_.String(e, "string", event.stringValue))
                return false;
            data_.events.push_back(std::move(event));
            return true;
        });
    }

    bool ReadSkins(const Json& doc) {
        return ForNamed(doc, "skins", [&](const std::string& name, const Json& s) { return ReadSkin(name, s); });
    }

    bool ReadSkin(const std::string& name, const Json& s) {
        Skin skin{name, {}};
        // One map per slot, so a slot index can be used directly; slots the skin does not mention
        // keep an empty map.
        skin.slots.resize(data_.slots.size());
        bool ok = EachMember(s, [&](const std::string& slotName, const Json& attachments) {
            int slot = data_.FindSlot(slotName);
            if (slot < 0) return f_.Fail("a skin names an unknown slot");
            return EachMember(attachments, [&](const std::string& attachmentName, const Json& a) {
                Attachment attachment{attachmentName, {}};
                if (!ReadAttachment(a, attachment)) return false;
                skin.slots[static_cast<std::size_t>(slot)].emplace(attachmentName, std::move(attachment));
                return true;
            });
        });
        // The skin is added only once all of its slots have been read without a problem.
        if (ok) data_.skins.push_back(std::move(skin));
        return ok;
    }

    bool ReadTransform(const Json& a, AttachmentTransform& t) {
        if (!f_.Float(a, "x", t.x) || !f_.Float(a, "y", t.y) || !f_.Float(a, "rotation", t.rotation) ||
            !f_.Float(a, "scaleX", t.scaleX) || !f_.Float(a, "scaleY", t.scaleY))
            return false;
        t.x *= scale_, t.y *= scale_;
        return true;
    }

    bool ReadSize(const Json& a, float& width, float& height) {
        if (!f_.Float(a, "width", width) || !f_.Float(a, "height", height)) return false;
        width *= scale_, height *= scale_;
        return true;
    }

    // Points and regions have readers of their own. The four remaining types share ShapeAttachment
    // and differ only in kind, except that a polygon also needs its list of points.
    bool ReadAttachment(const Json& a, Attachment& out) {
        std::string type;
        if (!f_.RequiredString(a, "type", type)) return false;
        if (type == "point") return ReadPoint(a, out);
        if (type == "region") return ReadRegion(a, out);
        ShapeAttachment shape;
        if (type == "polygon") shape.kind = ShapeKind::Polygon;
        else if (type == "capsule") shape.kind = ShapeKind::Capsule;
        else if (type == "ellipse") shape.kind = ShapeKind::Ellipse;
        else if (type == "rectangle") shape.kind = ShapeKind::Rectangle;
        else return f_.Fail("an attachment type is unknown");
        if (!f_.Colour(a, "color", shape.color) || !ReadTransform(a, shape.local) ||
            !ReadSize(a, shape.width, shape.height))
            return false;
        if (shape.kind == ShapeKind::Polygon && !ReadPolygon(a, shape.points)) return false;
        out.body = std::move(shape);
        return true;
    }

    bool ReadPoint(const Json& a, Attachment& out) {
        PointAttachment point;
        if (!f_.Float(a, "x", point.x) || !f_.Float(a, "y", point.y) || !f_.Float(a, "rotation", point.rotation))
            return false;
        point.x *= scale_, point.y *= scale_;
        out.body = point;
        return true;
    }

    bool ReadRegion(const Json& a, Attachment& out) {
        RegionAttachment region;
        // The attachment's own name is the default path; String leaves it alone when the field is
        // missing.
        region.path = out.name;
        if (!f_.String(a, "path", region.path) || !f_.Colour(a, "color", region.color) ||
            !ReadTransform(a, region.local) || !ReadSize(a, region.width, region.height))
            return false;
        out.body = std::move(region);
        return true;
    }

    bool ReadPolygon(const Json& a, std::vector<Vector2>& points) {
        const Json* list = f_.Array(a, "points");
        if (f_.Failed()) return false;
        // Points are a flat list of x and y in turn, so three points take six numbers and an odd
        // count would leave an x without its y. With a scale of 0.5, [0, 0, 10, 0, 10, 5] gives
        // (0, 0), (5, 0) and (5, 2.5).
        if (!list || list->size() < 6 || list->size() % 2 != 0)
            return f_.Fail("a polygon needs three points or more");
        for (std::size_t i = 0; i < list->size(); i += 2) {
            Vector2 p;
            if (!f_.FloatValue((*list)[i], p.x) || !f_.FloatValue((*list)[i + 1], p.y)) return false;
            points.push_back(p * scale_);
        }
        return true;
    }

    // A setup attachment must be shown by some skin, or the slot would silently stay empty.
    bool CheckSetupAttachments() {
        for (std::size_t i = 0; i < data_.slots.size(); ++i) {
            const SlotData& slot = data_.slots[i];
            if (!slot.attachment.empty() && !InAnySkin(static_cast<int>(i), slot.attachment))
                return f_.Fail("a slot's setup attachment is in no skin");
        }
        return true;
    }

    // One skin holding the name is enough, because which skin is current is decided later, on the
    // Skeleton.
    bool InAnySkin(int slot, std::string_view name) const {
        return std::any_of(data_.skins.begin(), data_.skins.end(),
                           [&](const Skin& s) { return s.Find(slot, name) != nullptr; });
    }

    bool ReadAnimations(const Json& doc) {
        return ForNamed(doc, "animations", [&](const std::string& name, const Json& a) {
            Animation animation;
            animation.name = name;
            if (!ReadAnimation(a, animation)) return false;
            data_.animations.push_back(std::move(animation));
            return true;
        });
    }

    bool ReadAnimation(const Json& a, Animation& animation) {
        // Reset for each animation; otherwise a longer one read earlier would stretch the default
        // duration of this one.
        lastKeyTime_ = 0;
        if (!ReadBoneTimelines(a, animation) || !ReadSlotTimelines(a, animation) ||
            !ReadDrawOrder(a, animation) || !ReadEventKeys(a, animation))
            return false;
        // The time of the last key over all timelines is the default, and a "duration" field
        // replaces it. With last keys at 0.5 and 1.2 the duration is 1.2, or 2 when the field says
        // 2. A field shorter than the last key is accepted as well.
        animation.duration = lastKeyTime_;
        if (!f_.Float(a, "duration", animation.duration)) return false;
        if (animation.duration < 0) return f_.Fail("an animation's duration is negative");
        return true;
    }

    // Reads the keys of one timeline, checking their times; `readKey` fills the rest of each key.
    template <typename Key, typename Fn>
    bool ReadKeys(const Json& list, std::vector<Key>& keys, Fn&& readKey) {
        if (!list.is_array()) return f_.Fail("a timeline is not a list");
        return EachObject(list, [&](const Json& k) {
            Key key{};
            if (!f_.RequiredFloat(k, "time", key.time)) return false;
            if (key.time < 0) return f_.Fail("a key's time is negative");
            if (!keys.empty() && key.time < keys.back().time) return f_.Fail("keys are not in time order");
            if (!readKey(k, key)) return false;
            lastKeyTime_ = std::max(lastKeyTime_, key.time);
            keys.push_back(std::move(key));
            return true;
        });
    }

    // Without a "curve" field, or with "linear", the key keeps the curve it was created with.
    bool ReadCurve(const Json& k, Curve& curve) {
        auto it = k.find("curve");
        if (it == k.end()) return true;
        if (it->is_string()) {
            if (*it == "linear") return true;
            if (*it == "stepped") return curve.type = Curve::Type::Stepped, true;
            return f_.Fail("a curve name is unknown");
        }
        if (!it->is_array() || it->size() != 4) return f_.Fail("a bezier curve needs four numbers");
        curve.type = Curve::Type::Bezier;
        if (!f_.FloatValue((*it)[0], curve.cx1) || !f_.FloatValue((*it)[1], curve.cy1) ||
            !f_.FloatValue((*it)[2], curve.cx2) || !f_.FloatValue((*it)[3], curve.cy2))
            return false;
        // Only the x values are limited: within 0 to 1 the curve cannot run backwards in time. The
        // y values may go beyond that range, which lets a motion overshoot.
        if (curve.cx1 < 0 || curve.cx1 > 1 || curve.cx2 < 0 || curve.cx2 > 1)
            return f_.Fail("a bezier curve's x is outside 0 to 1");
        return true;
    }

    bool ReadBoneTimelines(const Json& a, Animation& animation) {
        return ForNamed(a, "bones", [&](const std::string& boneName, const Json& timelines) {
            int bone = data_.FindBone(boneName);
            if (bone < 0) return f_.Fail("an animation names an unknown bone");
            // One bone can have several timelines, one for each kind. The list's shape is not
            // checked here, since ReadKeys does that.
            for (const auto& [kindName, list] : timelines.items()) {
                BoneTimeline timeline;
                timeline.bone = bone;
                if (!BoneTimelineKind(kindName, timeline.kind) || !ReadBoneKeys(list, timeline)) return false;
                animation.bones.push_back(std::move(timeline));
            }
            return true;
        });
    }

    bool BoneTimelineKind(const std::string& name, BoneTimeline::Kind& kind) {
        if (name == "rotate") kind = BoneTimeline::Kind::Rotate;
        else if (name == "translate") kind = BoneTimeline::Kind::Translate;
        else if (name == "scale") kind = BoneTimeline::Kind::Scale;
        else return f_.Fail("a bone timeline kind is unknown");
        return true;
    }

    bool ReadBoneKeys(const Json& list, BoneTimeline& timeline) {
        return ReadKeys(list, timeline.keys, [&](const Json& k, BoneKey& key) {
            switch (timeline.kind) {
            case BoneTimeline::Kind::Rotate:
                // A rotation has a single number, which is kept in x; y is not read for this kind.
                if (!f_.Float(k, "angle", key.x)) return false;
                break;
            case BoneTimeline::Kind::Translate:
                if (!f_.Float(k, "x", key.x) || !f_.Float(k, "y", key.y)) return false;
                // Offsets are lengths and must follow the same scale as the bones' setup
                // positions.
                key.x *= scale_, key.y *= scale_;
                break;
            case BoneTimeline::Kind::Scale:
                // A missing axis must mean unchanged size, so both start at 1: a key with only
                // "x": 2 gives (2, 1).
                key.x = key.y = 1;
                if (!f_.Float(k, "x", key.x) || !f_.Float(k, "y", key.y)) return false;
                break;
            }
            return ReadCurve(k, key.curve);
        });
    }

    bool ReadSlotTimelines(const Json& a, Animation& animation) {
        return ForNamed(a, "slots", [&](const std::string& slotName, const Json& timelines) {
            int slot = data_.FindSlot(slotName);
            if (slot < 0) return f_.Fail("an animation names an unknown slot");
            for (const auto& [kindName, list] : timelines.items()) {
                bool ok = kindName == "attachment" ? ReadAttachmentKeys(list, slot, animation)
                          : kindName == "color"    ? ReadColorKeys(list, slot, animation)
                                                   : f_.Fail("a slot timeline kind is unknown");
                if (!ok) return false;
            }
            return true;
        });
    }

    bool ReadAttachmentKeys(const Json& list, int slot, Animation& animation) {
        AttachmentTimeline timeline{slot, {}};
        bool ok = ReadKeys(list, timeline.keys, [&](const Json& k, AttachmentKey& key) {
            if (!f_.String(k, "name", key.name)) return false;
            // A key without a name passes with an empty one and skips the lookup. Any other name
            // must be in some skin for this very slot; having it under another slot does not
            // count.
            return key.name.empty() || InAnySkin(slot, key.name) || f_.Fail("an attachment key is in no skin");
        });
        if (ok) animation.attachments.push_back(std::move(timeline));
        return ok;
    }

    bool ReadColorKeys(const Json& list, int slot, Animation& animation) {
        ColorTimeline timeline{slot, {}};
        bool ok = ReadKeys(list, timeline.keys, [&](const Json& k, ColorKey& key) {
            // A missing "color" leaves the key's initial colour, while a malformed one rejects the
            // document.
            return f_.Colour(k, "color", key.color) && ReadCurve(k, key.curve);
        });
        if (ok) animation.colors.push_back(std::move(timeline));
        return ok;
    }

    bool ReadDrawOrder(const Json& a, Animation& animation) {
        auto it = a.find("drawOrder");
        if (it == a.end()) return true;
        return ReadKeys(*it, animation.drawOrder, [&](const Json& k, DrawOrderKey& key) {
            const Json* order = f_.Array(k, "order");
            // A key without "order" is accepted and its list stays empty, so an empty list is not
            // the same as a full order.
            return !f_.Failed() && (!order || ReadOrder(*order, key.order));
        });
    }

    // Accepts only a full permutation of the slots, given by name from back to front and stored as
    // indices.
    bool ReadOrder(const Json& names, std::vector<int>& order) {
        std::set<int> seen;
        for (const auto& name : names) {
            int slot = name.is_string() ? data_.FindSlot(name.get<std::string>()) : -1;
            // Stopping at an unknown, repeated or non-text entry needs no message here, because
            // the size checks below catch it.
            if (slot < 0 || !seen.insert(slot).second) break;
            order.push_back(slot);
        }
        // Both comparisons are needed. With slots a, b and c, the list [a, b, a] stops at two
        // entries and fails the first; [a, b, c, a] stops at three, which matches the slot count,
        // and only the second notices the extra name.
        if (order.size() != data_.slots.size() || names.size() != order.size())
            return f_.Fail("a draw order is not every slot once");
        return true;
    }

    bool ReadEventKeys(const Json& a, Animation& animation) {
        auto it = a.find("events");
        if (it == a.end()) return true;
        return ReadKeys(*it, animation.events, [&](const Json& k, EventKey& key) {
            std::string name;
            if (!f_.RequiredString(k, "name", name)) return false;
            key.event = data_.FindEvent(name);
            if (key.event < 0) return f_.Fail("an animation names an unknown event");
            const EventData& defaults = data_.events[static_cast<std::size_t>(key.event)];
            // The defaults go in first and the key's own fields then overwrite them: for an event
            // whose int is 5, a key without "int" keeps 5. The copy means that the key is complete
            // without looking the event up again.
            key.intValue = defaults.intValue;
            key.floatValue = defaults.floatValue;
            key.stringValue = defaults.stringValue;
            return f_.Int(k, "int", key.intValue) && f_.Float(k, "float", key.floatValue) &&
                   f_.String(k, "string", key.stringValue);
        });
    }

    float scale_;
    // Latest key time seen so far in the animation being read; ReadKeys raises it and
    // ReadAnimation turns it into the duration.
    float lastKeyTime_ = 0;
    JsonFields f_;
    SkeletonData data_;
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonLoader::FromDocument(const nlohmann::json& document, float scale) {
    // Each call gets a fresh reader, so no data or error text carries over from an earlier
    // document.
    return DocumentReader(scale).Read(document);
}

std::shared_ptr<const SkeletonData> SkeletonLoader::FromJson(std::string_view text, float scale) {
    if (auto broken = kLimits.CheckJsonText(text)) {
        Log::Error("Skeleton data rejected: {}", *broken);
        return nullptr;
    }
    // The last argument turns exceptions off; bad text then gives a discarded value, which is
    // tested next.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("Skeleton data rejected: the text is not JSON");
        return nullptr;
    }
    return FromDocument(doc, scale);
}

std::shared_ptr<const SkeletonData> SkeletonLoader::FromBinary(std::span<const std::uint8_t> bytes, float scale) {
    // Before the decoder, which recurses once per level of the bytes.
    if (auto broken = kLimits.CheckMessagePack(bytes)) {
        Log::Error("Skeleton data rejected: {}", *broken);
        return nullptr;
    }
    // The first flag makes the decoder reject bytes left over after the value, and the second
    // makes it return a discarded value instead of throwing.
    Json doc = Json::from_msgpack(bytes.begin(), bytes.end(), true, false);
    if (doc.is_discarded()) {
        Log::Error("Skeleton data rejected: the bytes are not MessagePack");
        return nullptr;
    }
    return FromDocument(doc, scale);
}

// Checks only that the text is JSON within the limits, not that it describes a skeleton; that
// happens when the bytes are loaded. No scale is applied, so it is still chosen at load time.
// Failure gives an empty vector and no log entry.
std::vector<std::uint8_t> SkeletonLoader::JsonToBinary(std::string_view text) {
    if (kLimits.CheckJsonText(text)) return {};
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) return {};
    return Json::to_msgpack(doc);
}

}  // namespace engine::skeleton
