/*
 * Follows a skeleton from JSON text through packing with a password and back, and from a packed
 * file under a resource root to an animated object. The fixture swaps the engine's resource roots
 * for a private folder, so a file written under Skeletons is found by the same relative path that
 * Load is given. Bytes are fed to FromEncryptedBinary directly when the failure itself is under
 * test, and go through files when path lookup and sharing matter. The password test needs no
 * fixture, as it only changes the process environment.
 */
#include "AnimTestRig.h"
#include "support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "framework/anim/CVSkeletonAnimator.h"
#include "framework/anim/EncDec.h"
#include "framework/anim/SkeletonAssetLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace Corvane::Anim {
namespace {

using engine::skeleton::SkeletonLoader;

// The arm's x gives the scale something to act on: at 0.01, 150 must read back as 1.5.
const char* kRigText = R"({ "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "x": 150 } ],
  "animations": { "walk": { "duration": 1 } } })";

class SkeletonAssetLoaderTest : public testsupport::EngineFixture {
protected:
    SkeletonAssetLoaderTest() {
        // The process id keeps test processes running at the same time out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("skel_assets_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Skeletons");
        savedRoots = engine::Resources::Roots();
        engine::Resources::SetRoots({root});
        // Without this, a result cached under the same relative path could be returned instead of
        // this folder's file.
        engine::Resources::ClearCache();
    }
    // The roots go back before the folder is deleted, and the cache is emptied so that a later
    // test cannot be served an asset from here.
    ~SkeletonAssetLoaderTest() override {
        engine::Resources::SetRoots(savedRoots);
        engine::Resources::ClearCache();
        std::filesystem::remove_all(root);
    }
    void WriteAsset(const char* name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(root / "Skeletons" / (std::string(name) + ".skel"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path root;
    std::vector<std::filesystem::path> savedRoots;
};

TEST_F(SkeletonAssetLoaderTest, PackedDataReadsBackAsTheSameSkeleton) {
    auto packed = SkeletonAssetLoader::Pack(kRigText, "pw");
    ASSERT_TRUE(packed);
    auto fromText = SkeletonLoader::FromJson(kRigText, 0.01f);
    auto fromPacked = SkeletonAssetLoader::FromEncryptedBinary(*packed, 0.01f, "pw");
    ASSERT_TRUE(fromPacked);
    EXPECT_EQ(*fromPacked, *fromText);
    EXPECT_FLOAT_EQ(fromPacked->bones[1].x, 1.5f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SkeletonAssetLoaderTest, BadDataIsLoggedAndGivesNoSkeleton) {
    struct Case {
        const char* name;
        std::optional<std::vector<std::uint8_t>> bytes;
        const char* password;
        const char* logged;
    };
    std::string notSkeleton = R"({ "slots": [] })";
    // The first two cases fail at decryption. The third is encrypted with the right password, so
    // it gets past that step and is turned down for its content.
    const std::vector<Case> cases = {
        {"wrong password", SkeletonAssetLoader::Pack(kRigText, "pw"), "other", "Skeleton data does not decrypt"},
        {"clear data", std::vector<std::uint8_t>(kRigText, kRigText + 20), "pw", "Skeleton data does not decrypt"},
        {"decrypts to something else", EncDec::Encrypt(SkeletonLoader::JsonToBinary(notSkeleton), "pw"), "pw",
         "Skeleton data rejected: the skeleton has no bones"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        ASSERT_TRUE(c.bytes);
        EXPECT_EQ(SkeletonAssetLoader::FromEncryptedBinary(*c.bytes, 1, c.password), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], c.logged);
    }
    // Pack refuses the same text outright, which is why the third case above had to be built from
    // EncDec and JsonToBinary.
    EXPECT_EQ(SkeletonAssetLoader::Pack(notSkeleton, "pw"), std::nullopt);
}

TEST_F(SkeletonAssetLoaderTest, LoadsByPathOnceAndShares) {
    WriteAsset("Rig", *SkeletonAssetLoader::Pack(kRigText, SkeletonAssetLoader::Password()));
    auto first = SkeletonAssetLoader::Load("Skeletons/Rig");
    ASSERT_TRUE(first);
    // Compares the pointers, not the contents: the second load must return the very same object.
    EXPECT_EQ(SkeletonAssetLoader::Load("Skeletons/Rig"), first);
    EXPECT_FLOAT_EQ(first->bones[1].x, 150 * SkeletonAssetLoader::DefaultScale);
}

TEST_F(SkeletonAssetLoaderTest, ABrokenFileLeavesTheObjectWithoutASkeleton) {
    WriteAsset("Broken", *SkeletonAssetLoader::Pack(kRigText, "not the setting"));
    EXPECT_EQ(SkeletonAssetLoader::Load("Skeletons/Broken"), nullptr);
    EXPECT_EQ(SkeletonAssetLoader::Load("Skeletons/Broken"), nullptr);
    EXPECT_EQ(SkeletonAssetLoader::Load("Skeletons/Missing"), nullptr);
    // Taken after all the failing loads, so that any error logged by the object below shows up as
    // a difference.
    std::size_t logged = errors.size();
    EXPECT_GE(logged, 2u);

    engine::GameObject* o = engine::CreateGameObject("fighter");
    // Initialize gets a null skeleton here. Playing and ticking must then pass without another
    // error.
    o->AddComponent<engine::skeleton::SkeletonAnimation>()->Initialize(SkeletonAssetLoader::Load("Skeletons/Broken"));
    auto* animator = o->AddComponent<CVSkeletonAnimator>();
    animator->Play("walk", true, false);
    Tick(3);
    EXPECT_EQ(errors.size(), logged);  // each failure was logged once
}

TEST(SkeletonPassword, IsASettingWithADefault) {
    const char* saved = std::getenv(SkeletonAssetLoader::PasswordVariable);
    // Copied at once, because changing the environment may invalidate the pointer from getenv. The
    // pointer is used later only to tell set from unset.
    std::string restore = saved ? saved : "";
    ::unsetenv(SkeletonAssetLoader::PasswordVariable);
    std::string fallback = SkeletonAssetLoader::Password();
    EXPECT_FALSE(fallback.empty());
    EXPECT_EQ(fallback.find_first_not_of("0123456789"), std::string::npos);  // the decimal text of a number
    ::setenv(SkeletonAssetLoader::PasswordVariable, "", 1);
    EXPECT_EQ(SkeletonAssetLoader::Password(), fallback);
    ::setenv(SkeletonAssetLoader::PasswordVariable, "own secret", 1);
    EXPECT_EQ(SkeletonAssetLoader::Password(), "own secret");
    if (saved) ::setenv(SkeletonAssetLoader::PasswordVariable, restore.c_str(), 1);
    else ::unsetenv(SkeletonAssetLoader::PasswordVariable);
}

}  // namespace
}  // namespace Corvane::Anim
