/*
 * Turns a sound name into finished samples by looking it up in fixed tables and mixing the voices
 * found there. Effects list their layers directly, while music tracks are step patterns that are
 * expanded into layers one sixteenth note at a time. Both paths seed one noise generator from the
 * name, pass it through every Render call and normalise the mix at the end. The order of the
 * layers thus matters, since each noise voice continues the random sequence where the previous one
 * left it. A name that isn't in the searched table gives nullopt.
 */
#include "tools/soundsynth/Recipes.h"

#include <array>
#include <string>
#include <vector>

namespace SoundSynth {
namespace {

using W = Wave;

// Layer gains are relative to each other, because the finished mix is rescaled to a fixed peak.
// Raising every gain by the same factor leaves the result practically unchanged.
struct Effect {
    std::string_view name;
    std::vector<Layer> layers;
    float loopLength = 0;  // a loop: the buffer has exactly this length and voices wrap around it
};

// {wave, startHz, endHz, at, length, gain, attack, decay[, held]}
const std::vector<Effect>& MenuEffects() {
    // Built on the first call and kept for the life of the program. The values are positional, so
    // reordering the fields of Layer would silently change the sounds. Layers may overlap or
    // follow one another: the last square voice of READY starts at 0.3 s and lasts 0.4 s, so that
    // buffer grows to 0.7 s, or 15435 frames.
    static const std::vector<Effect> effects = {
        {"BACK", {{W::Triangle, 700, 650, 0, 0.07f, 0.7f, 0.002f, 0.04f}, {W::Triangle, 470, 440, 0.07f, 0.1f, 0.7f, 0.002f, 0.05f}}},
        {"FIGHT", {{W::Saw, 220, 110, 0, 0.7f, 0.5f, 0.005f, 0.3f}, {W::Square, 330, 165, 0, 0.6f, 0.3f, 0.005f, 0.25f},
                   {W::Noise, 3000, 400, 0, 0.5f, 0.6f, 0.002f, 0.15f}, {W::Sine, 80, 40, 0, 0.6f, 0.8f, 0.003f, 0.25f}}},
        {"READY", {{W::Square, 523.25f, 523.25f, 0, 0.14f, 0.4f, 0.005f, 0.1f}, {W::Square, 659.25f, 659.25f, 0.15f, 0.14f, 0.4f, 0.005f, 0.1f},
                   {W::Square, 783.99f, 783.99f, 0.3f, 0.4f, 0.45f, 0.005f, 0.2f}, {W::Noise, 6000, 3000, 0.3f, 0.1f, 0.2f, 0.002f, 0.04f}}},
        {"KO", {{W::Sine, 140, 35, 0, 1.2f, 0.9f, 0.003f, 0.45f}, {W::Noise, 2500, 200, 0, 0.9f, 0.6f, 0.002f, 0.3f},
                {W::Saw, 110, 55, 0.05f, 1.0f, 0.3f, 0.01f, 0.4f}}},
        {"CLICK", {{W::Sine, 1400, 1100, 0, 0.05f, 0.8f, 0.001f, 0.015f}, {W::Noise, 6000, 6000, 0, 0.02f, 0.3f, 0.001f, 0.005f}}},
        {"CHOOSE", {{W::Triangle, 660, 990, 0, 0.1f, 0.7f, 0.002f, 0.06f}, {W::Sine, 1320, 1320, 0.03f, 0.08f, 0.3f, 0.002f, 0.04f}}},
    };
    return effects;
}

const std::vector<Effect>& FighterEffects() {
    // A decay of 0 keeps a voice at full level after its attack until the short closing fade,
    // which suits the rising sounds here. The one looped entry sets held on its voices and has no
    // attack, as a fade at either end would be heard as a dip on each pass. Its tones need whole
    // cycles in the loop: 110 Hz for one second fits, but 110.5 Hz would leave half a cycle at the
    // join.
    static const std::vector<Effect> effects = {
        {"TELEPORT", {{W::Sine, 300, 2400, 0, 0.22f, 0.6f, 0.005f, 0}, {W::Noise, 8000, 2000, 0, 0.2f, 0.3f, 0.002f, 0.08f}}},
        {"KI_CHARGE_START", {{W::Saw, 90, 360, 0, 0.7f, 0.4f, 0.05f, 0}, {W::Sine, 180, 720, 0, 0.7f, 0.3f, 0.05f, 0},
                             {W::Noise, 800, 5000, 0, 0.7f, 0.4f, 0.1f, 0}}},
        // Whole cycles in one second, so the hum meets its own start.
        {"KI_CHARGE_LOOP", {{W::Saw, 110, 110, 0, 1, 0.3f, 0, 0, true}, {W::Sine, 220, 220, 0, 1, 0.3f, 0, 0, true},
                            {W::Noise, 3000, 3000, 0, 1, 0.25f, 0, 0, true}}, 1},
        {"JUMP", {{W::Sine, 220, 560, 0, 0.16f, 0.7f, 0.003f, 0.08f}, {W::Noise, 1500, 4000, 0, 0.1f, 0.3f, 0.002f, 0.04f}}},
        {"ATK_1", {{W::Noise, 1200, 4000, 0, 0.14f, 0.8f, 0.02f, 0.05f}}},
        {"ATK_2", {{W::Noise, 900, 3000, 0, 0.18f, 0.8f, 0.03f, 0.06f}, {W::Sine, 180, 120, 0, 0.1f, 0.3f, 0.003f, 0.04f}}},
        {"ATK_3", {{W::Noise, 700, 2500, 0, 0.24f, 0.9f, 0.04f, 0.08f}, {W::Saw, 150, 90, 0, 0.15f, 0.3f, 0.005f, 0.06f}}},
        {"HIT_1", {{W::Sine, 160, 60, 0, 0.15f, 0.9f, 0.001f, 0.05f}, {W::Noise, 4000, 1000, 0, 0.08f, 0.6f, 0.001f, 0.02f}}},
        {"HIT_2", {{W::Sine, 130, 50, 0, 0.2f, 0.9f, 0.001f, 0.06f}, {W::Noise, 3000, 800, 0, 0.1f, 0.6f, 0.001f, 0.03f}}},
        {"HIT_3", {{W::Sine, 110, 45, 0, 0.25f, 0.9f, 0.001f, 0.08f}, {W::Noise, 2500, 600, 0, 0.12f, 0.6f, 0.001f, 0.04f},
                   {W::Square, 220, 110, 0, 0.08f, 0.2f, 0.001f, 0.03f}}},
        {"HIT_4", {{W::Sine, 180, 70, 0, 0.18f, 0.9f, 0.001f, 0.06f}, {W::Noise, 6000, 2000, 0, 0.1f, 0.7f, 0.001f, 0.03f}}},
        {"HIT_5", {{W::Sine, 90, 35, 0, 0.35f, 1.0f, 0.001f, 0.12f}, {W::Noise, 2000, 300, 0, 0.25f, 0.7f, 0.001f, 0.08f}}},
        {"NORMAL_SKILL", {{W::Square, 900, 300, 0, 0.3f, 0.5f, 0.003f, 0.12f}, {W::Sine, 1800, 600, 0, 0.3f, 0.3f, 0.003f, 0.12f},
                          {W::Noise, 5000, 1500, 0, 0.2f, 0.3f, 0.002f, 0.06f}}},
        {"FINAL_SKILL_CHARGE", {{W::Saw, 80, 640, 0, 1.5f, 0.45f, 0.3f, 0}, {W::Sine, 160, 1280, 0, 1.5f, 0.3f, 0.3f, 0},
                                {W::Noise, 500, 7000, 0, 1.5f, 0.35f, 0.4f, 0}}},
        {"FINAL_SKILL_LAUNCH", {{W::Noise, 6000, 300, 0, 1.0f, 0.9f, 0.002f, 0.35f}, {W::Sine, 120, 40, 0, 1.0f, 0.9f, 0.003f, 0.4f},
                                {W::Saw, 440, 110, 0, 0.6f, 0.3f, 0.003f, 0.2f}}},
        {"TRANSFORM", {{W::Saw, 110, 220, 0, 1.4f, 0.3f, 0.2f, 0}, {W::Saw, 165, 330, 0, 1.4f, 0.25f, 0.2f, 0},
                       {W::Saw, 220, 440, 0, 1.4f, 0.2f, 0.2f, 0}, {W::Noise, 1000, 8000, 0, 1.4f, 0.35f, 0.3f, 0},
                       {W::Sine, 60, 40, 1.2f, 0.5f, 0.8f, 0.003f, 0.3f}}},
        {"COUNTER", {{W::Sine, 1800, 1800, 0, 0.35f, 0.6f, 0.001f, 0.1f}, {W::Sine, 2700, 2700, 0, 0.3f, 0.4f, 0.001f, 0.07f},
                     {W::Sine, 4050, 4050, 0, 0.25f, 0.3f, 0.001f, 0.05f}, {W::Noise, 8000, 8000, 0, 0.03f, 0.3f, 0.001f, 0.01f}}},
        {"GROUND_SMASH", {{W::Sine, 90, 30, 0, 0.8f, 1.0f, 0.002f, 0.25f}, {W::Noise, 3000, 200, 0, 0.7f, 0.8f, 0.002f, 0.2f}}},
        {"DASH", {{W::Noise, 2000, 6000, 0, 0.25f, 0.7f, 0.03f, 0.08f}}},
        {"HIT_START_SKILL", {{W::Saw, 200, 800, 0, 0.4f, 0.4f, 0.02f, 0}, {W::Noise, 2000, 6000, 0, 0.4f, 0.3f, 0.02f, 0}}},
        {"HIT_SKILL", {{W::Square, 300, 280, 0, 0.8f, 0.3f, 0.01f, 0}, {W::Sine, 150, 140, 0, 0.8f, 0.4f, 0.01f, 0},
                       {W::Noise, 4000, 4000, 0, 0.8f, 0.4f, 0.01f, 0}}},
        {"HIT_SKILL_FINAL", {{W::Sine, 120, 35, 0, 0.9f, 1.0f, 0.002f, 0.3f}, {W::Noise, 5000, 300, 0, 0.8f, 0.8f, 0.002f, 0.25f}}},
    };
    return effects;
}

// Must stay outside the range of real melody offsets, which run from -2 to 14 in the tables below.
// Zero can't serve as the rest because it is the key note itself.
constexpr int R = -100;  // a rest in a melody
// Has to remain a multiple of four, since the four chords divide the pattern evenly, eight steps
// each.
constexpr int kSteps = 32;  // two bars of sixteenth notes

struct Track {
    std::string_view name;
    float bpm;
    int root;  // MIDI note of the melody's key note
    // For MAIN, root 69 with {0, 0, -4, -2} gives the chord notes 69, 69, 65 and 67. The bass and
    // pad then move these down by octaves.
    std::array<int, 4> chords;  // bass roots over the root, one per half bar
    // A list with fewer than 32 entries still compiles, and the remainder becomes 0, which plays
    // the key note instead of resting.
    std::array<int, kSteps> melody;  // semitones over the root, or R
    // A pattern shorter than 32 characters is silent for the remaining steps, and any character
    // other than 'x' counts as a rest.
    std::string_view kick, snare, hat, bass;  // 'x' marks a hit on that step
    Wave lead;
    bool pad;  // sustained chords under the melody
};

const std::vector<Track>& Tracks() {
    // Each melody fills four rows of the pattern in time order, and the chord changes every eight
    // entries. Melody offsets count from the root and not from the current chord, so changing a
    // chord leaves the tune where it is.
    static const std::vector<Track> tracks = {
        {"MAIN", 112, 69, {0, 0, -4, -2},
         {0, R, 3, R, 7, R, 5, 3, 5, R, R, R, 3, R, 0, R, -2, R, 0, R, 3, R, 5, R, 7, R, R, 5, 3, R, R, R},
         "x.......x.......x.......x.......", "....x.......x.......x.......x...",
         "..x...x...x...x...x...x...x...x.", "x..x..x.x..x..x.x..x..x.x..x..x.", W::Square, false},
        {"ARCADE", 128, 76, {0, 5, 7, 5},
         {0, R, 4, 7, R, 12, R, 7, 9, R, 7, R, 4, R, 2, R, 0, R, 4, 7, R, 12, R, 14, 12, R, 9, R, 7, R, R, R},
         "x...x...x...x...x...x...x...x...", "....x.......x.......x.......x.x.",
         "x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.", "x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.", W::Triangle, false},
        {"VERUS", 100, 62, {0, 0, 1, 0},
         {0, R, R, 1, 0, R, R, R, 3, R, R, 1, 0, R, R, R, 0, R, R, 1, 0, R, R, R, 6, R, 5, R, 3, R, 1, R},
         "x.....x.x.....x.x.....x.x.....x.", "........x...............x.......",
         "x...x...x...x...x...x...x...x...", "x.....x.x.....x.x.....x.x.....x.", W::Saw, false},
        {"PREPARE", 90, 72, {0, -4, 5, 7},
         {7, R, R, R, 5, R, R, R, 3, R, R, R, 2, R, R, R, 0, R, R, R, 2, R, 3, R, 5, R, R, R, R, R, R, R},
         "x...............x...............", "................................",
         "....x.......x.......x.......x...", "x.......x.......x.......x.......", W::Sine, true},
        {"BATTLE", 140, 64, {0, 0, 3, -2},
         {0, R, 0, 3, R, 5, R, 7, R, 5, 3, R, 0, R, -2, R, 0, R, 0, 3, R, 5, R, 10, R, 7, 5, R, 3, R, 5, R},
         "x.x...x.x.x...x.x.x...x.x.x...x.", "....x.......x.......x.......x.xx",
         "x.xxx.xxx.xxx.xxx.xxx.xxx.xxx.xx", "xxx.xxx.xxx.xxx.xxx.xxx.xxx.xxx.", W::Square, false},
    };
    return tracks;
}

// Gives each name its own repeatable noise. Because the seed depends on nothing else, editing one
// recipe can't alter the noise in another.
std::uint64_t Seed(std::string_view name) {
    std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
    // The unsigned cast stops a negative char from being sign-extended into the upper bits, so the
    // hash doesn't depend on whether char is signed. Overflow in the multiplication wraps, as the
    // hash requires.
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return h;
}

// Searches in table order and renders the first match, so a second entry with the same name would
// never be reached.
std::optional<Buffer> RenderEffect(const std::vector<Effect>& effects, std::string_view name) {
    for (const auto& effect : effects) {
        if (effect.name != name) continue;
        Noise noise(Seed(name));
        // A loopLength of 0 gives an empty buffer that Render extends as layers need it. A loop of
        // 1 s gets 22050 frames at once and keeps that size, with wrapping switched on below.
        Buffer out(static_cast<std::size_t>(Frames(effect.loopLength)));
        for (const auto& layer : effect.layers) Render(out, layer, noise, effect.loopLength > 0);
        // Overlapping layers can add up beyond 1, so the mix is scaled before it is converted to
        // integers, where larger values would be clipped.
        Normalise(out, 0.9f);
        return out;
    }
    return std::nullopt;
}

// The bounds test lets a short or empty pattern be used without reading past its end.
bool Hit(std::string_view pattern, int step) {
    return static_cast<std::size_t>(step) < pattern.size() && pattern[static_cast<std::size_t>(step)] == 'x';
}

// Mixes the drum voices that fall on this step, starting at `at` seconds. Wrapping lets a hit on
// the last steps ring on into the start of the loop. The calls share the track's generator, so
// adding a snare or hat hit also changes the noise of the later ones.
void AddDrums(Buffer& out, const Track& track, int step, float at, Noise& noise) {
    if (Hit(track.kick, step)) Render(out, {W::Sine, 150, 45, at, 0.18f, 0.8f, 0.001f, 0.06f}, noise, true);
    if (Hit(track.snare, step)) {
        Render(out, {W::Noise, 5000, 2500, at, 0.15f, 0.5f, 0.001f, 0.05f}, noise, true);
        Render(out, {W::Sine, 200, 160, at, 0.08f, 0.3f, 0.001f, 0.03f}, noise, true);
    }
    if (Hit(track.hat, step)) Render(out, {W::Noise, 9000, 9000, at, 0.04f, 0.15f, 0.001f, 0.012f}, noise, true);
}

Buffer RenderTrack(const Track& track) {
    // A step is rounded to whole frames so that all 32 are equally long. At 112 bpm a sixteenth is
    // 2953.125 frames, which becomes 2953, and the loop is 94496 frames or about 4.29 s.
    int stepFrames = Frames(60.0f / track.bpm / 4.0f);
    // Recomputed from the rounded count so that note times agree with the buffer length. With the
    // unrounded length, the last step at 112 bpm would start about 4 frames late.
    float step = static_cast<float>(stepFrames) / kRate;
    Buffer out(static_cast<std::size_t>(stepFrames * kSteps));
    Noise noise(Seed(track.name));
    constexpr int kStepsPerChord = kSteps / 4;
    for (int i = 0; i < kSteps; ++i) {
        float at = static_cast<float>(i) * step;
        int chord = track.root + track.chords[static_cast<std::size_t>(i / kStepsPerChord)];
        AddDrums(out, track, i, at, noise);
        if (Hit(track.bass, i)) {
            // Two octaves below the chord note: 69 becomes 45, which is 110 Hz. The note lasts 1.8
            // steps, so it overlaps the next step, and one on the final step wraps to the
            // beginning.
            float hz = NoteHz(chord - 24);
            Render(out, {W::Saw, hz, hz, at, step * 1.8f, 0.35f, 0.005f, step}, noise, true);
        }
        if (int note = track.melody[static_cast<std::size_t>(i)]; note != R) {
            // The melody is pitched from the track's root. In MAIN, offset 3 gives note 72, about
            // 523 Hz.
            float hz = NoteHz(track.root + note);
            Render(out, {track.lead, hz, hz, at, step * 1.5f, 0.25f, 0.005f, step * 0.8f}, noise, true);
        }
        // Starts a new chord every eight steps and holds it for exactly eight, so successive
        // chords meet without a gap. The attack takes two steps.
        if (track.pad && i % kStepsPerChord == 0) {
            // These offsets form a minor triad on whichever chord note is current. PREPARE begins
            // with 72 - 12 = 60 and so plays 60, 63 and 67.
            for (int interval : {0, 3, 7}) {
                float hz = NoteHz(chord - 12 + interval);
                Render(out, {W::Triangle, hz, hz, at, step * kStepsPerChord, 0.12f, step * 2, 0}, noise, true);
            }
        }
    }
    // Tracks peak at 0.8 where effects reach 0.9, which keeps the music slightly below them at
    // equal playback volume.
    Normalise(out, 0.8f);
    return out;
}

}  // namespace

std::optional<Buffer> MenuSound(std::string_view name) { return RenderEffect(MenuEffects(), name); }

std::optional<Buffer> FighterSound(std::string_view name) { return RenderEffect(FighterEffects(), name); }

std::optional<Buffer> MusicTrack(std::string_view name) {
    // Rendering happens after the match, so an unknown name costs no synthesis.
    for (const auto& track : Tracks())
        if (track.name == name) return RenderTrack(track);
    return std::nullopt;
}

}  // namespace SoundSynth
