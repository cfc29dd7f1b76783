/*
 * Loads JSON records and builds object templates through Resources, against a temporary folder
 * that the fixture fills with one good file and several bad ones. The fixture points the static
 * resource roots at that folder and puts the old roots back afterwards. The tests cover sharing of
 * a loaded record, refusal of bad files and paths with a single log entry, and the moment at which
 * a template's components wake.
 */
#include "support/EngineFixture.h"

#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

struct Record {
    int hp = 0;
    std::string name;
};
// The JSON library finds this by argument type, so it must stay in Record's namespace. at() throws
// on a missing key and get_to() on a wrong type, which is how "five" for hp makes a load fail.
void from_json(const nlohmann::json& j, Record& r) {
    j.at("hp").get_to(r.hp);
    j.at("name").get_to(r.name);
}

class ResourcesTest : public testsupport::EngineFixture {
protected:
    ResourcesTest() {
        // The test's name is part of the folder name, so tests of this class do not write into, or
        // delete, one another's files.
        root = std::filesystem::temp_directory_path() / ("kiclash-res-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                        "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "DataTable");
        Write("DataTable/Good.json", R"({"hp": 5, "name": "a"})");
        Write("DataTable/Broken.json", R"({"hp": 5, )");
        Write("DataTable/WrongType.json", R"({"hp": "five", "name": "a"})");
        Write("DataTable/Deep.json", R"({"hp": 5, "name": "a", "extra": )" + std::string(100000, '[') + "]}");
        // The name alone is as long as the limit, so the text around it pushes the file over. It
        // is otherwise a well-formed Record, which leaves size as the reason for refusal.
        Write("DataTable/Huge.json", R"({"hp": 5, "name": ")" + std::string(Resources::kMaxJsonAssetBytes, 'a') + "\"}");
        // The roots are static, so the old ones have to be read before they are replaced; the
        // destructor hands them back to whatever test runs next.
        saved = Resources::Roots();
        Resources::SetRoots({root});
        Log::SetConsoleEnabled(false);
    }
    ~ResourcesTest() override {
        Log::SetConsoleEnabled(true);
        Resources::SetRoots(saved);
        std::filesystem::remove_all(root);
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // test loads it.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
    std::filesystem::path root;
    std::vector<std::filesystem::path> saved;
};

TEST_F(ResourcesTest, SamePathGivesTheSameSharedObject) {
    auto a = Resources::Load<Record>("DataTable/Good");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->hp, 5);
    a->hp = 9;  // definitions are shared records: a change is seen by every user
    // Pointers are compared, not contents: a second read of the file would give an equal record at
    // another address, and hp would be 5 again.
    EXPECT_EQ(Resources::Load<Record>("DataTable/Good").get(), a.get());
    EXPECT_EQ(Resources::Load<Record>("DataTable/Good")->hp, 9);
}

TEST_F(ResourcesTest, BadAssetsAndPathsAreLoggedOnceAndGiveNull) {
    const char* bad[] = {"DataTable/Missing", "DataTable/Broken", "DataTable/WrongType", "DataTable/Deep", "DataTable/Huge", "/etc/passwd",
                         "../secret", "DataTable/../../x", "DataTable\\Good", "", "C:/x"};
    // The list mixes files that are absent, malformed or over a limit with paths of a refused
    // form: absolute, climbing with "..", with a backslash, empty, or with a drive letter.
    for (const char* path : bad) {
        SCOPED_TRACE(path);
        errors.clear();
        EXPECT_EQ(Resources::Load<Record>(path), nullptr);
        // The second load must fail as quietly as it can: still null, but with no further log
        // entry, so the count below stays at 1.
        EXPECT_EQ(Resources::Load<Record>(path), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(path), std::string::npos) << "the log names the path";
    }
}

TEST_F(ResourcesTest, TemplatesBuildUnderTheParentAndWakeTogether) {
    struct Named : Behaviour {
        std::string seenInAwake;
        void Awake() override { seenInAwake = transform()->childCount() ? "child first" : "alone"; }
    };
    // The component is added before the child exists. If Awake ran inside AddComponent it would
    // record "alone", so "child first" shows that waking waits until the builder has made the
    // whole tree.
    Resources::RegisterTemplate("UI/Test", [](Transform* parent) {
        auto* root = CreateGameObject("Test", parent);
        root->AddComponent<Named>();
        CreateGameObject("Child", root->transform());
        return root;
    });
    auto* parent = CreateGameObject("Canvas");
    GameObject* made = Instantiate("UI/Test", parent->transform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), parent->transform());
    EXPECT_EQ(made->GetComponent<Named>()->seenInAwake, "child first");
    EXPECT_EQ(Instantiate("UI/Unknown"), nullptr);
    EXPECT_EQ(Instantiate("../UI/Test"), nullptr);
}

}  // namespace
