/*
 * Follows pooled objects from their records to reuse. Records are written as JSON into the game
 * data store, the pool's start routine reads them and makes inactive copies under category and
 * name nodes, and `Get` then hands out a free copy or makes one. A copy is shown through its pool
 * entry and comes back through `Return` or when its lifespan ends. The fixture puts the pool and
 * the data manager on one root object, and a final test covers the background look-up of the
 * resource manager.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/DataManager.h"
#include "core/ObjectPoolEntry.h"
#include "core/ObjectPoolManager.h"
#include "core/ResourceManager.h"
#include "engine/gamedata/GameDataStore.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Resources.h"
#include "engine/object/Transform.h"
#include "support/LogCapture.h"

namespace {

using engine::GameObject;
using game::ObjectPoolEntry;
using game::ObjectPoolManager;

// One line of pool data; `Key` becomes the JSON member name and the rest its fields.
struct PoolRecord {
    std::string Key;
    int Count;
    std::string Category;
    std::string Name;
};

// Builds the object the data store parses, one member for each record. Text goes in without
// escaping, so names must not hold quotes or backslashes. An empty list gives "{}", which is valid
// and leaves the pool without records.
std::string PoolJson(const std::vector<PoolRecord>& records) {
    std::string json = "{";
    for (size_t i = 0; i < records.size(); ++i) {
        const PoolRecord& r = records[i];
        if (i) json += ",";
        json += "\"" + r.Key + "\": {\"_gdeSchema\": \"ObjectPool\", \"pre_load_count\": " + std::to_string(r.Count) +
                ", \"category\": \"" + r.Category + "\", \"prefab_name\": \"" + r.Name + "\"}";
    }
    return json + "}";
}

class ObjectPoolTest : public testing_support::EngineTest {
protected:
    // Only builds the components; no routine is started, so a test can open its records first and
    // then decide which routine to run.
    ObjectPoolTest() {
        RegisterTemplates();
        GameObject& root = engine::CreateGameObject("Framework");
        data = &root.AddComponent<game::DataManager>();
        pool = &root.AddComponent<ObjectPoolManager>();
    }

    // Call this before starting a routine that reads the records. A failed assertion marks the
    // test as failed but leaves only this helper, not the calling test.
    void Open(const std::vector<PoolRecord>& records) {
        ASSERT_TRUE(engine::GameDataStore::OpenFromText(PoolJson(records)));
    }

    // Paths have the form Prefabs/category/name. Cat exists in two categories on purpose, to show
    // what happens when a name is shared.
    static void RegisterTemplates() {
        for (const char* path : {"Prefabs/Animal/Cat", "Prefabs/Animal/Dog", "Prefabs/Effect/Cat", "Prefabs/Effect/Star"})
            engine::Resources::RegisterTemplate(path, [](GameObject& root) { root.AddComponent<ObjectPoolEntry>(); });
        // The one template without a pool entry, for copies the pool can make but not track.
        engine::Resources::RegisterTemplate("Prefabs/Effect/Plain", [](GameObject&) {});
    }

    // Counts listed copies, whether free or handed out. The lists go by name alone, so each name
    // is asked for once.
    size_t Made() const {
        size_t total = 0;
        for (const char* name : {"Cat", "Dog", "Star"}) total += pool->Copies(name).size();
        return total;
    }

    // Requires a copy that has a pool entry; the pointer is dereferenced unchecked, so it must not
    // be used on "Plain".
    static ObjectPoolEntry& Entry(GameObject* copy) { return *copy->GetComponent<ObjectPoolEntry>(); }

    game::DataManager* data = nullptr;
    ObjectPoolManager* pool = nullptr;
};

TEST_F(ObjectPoolTest, PreloadSpreadsCopiesOverFramesByTheBudgetBetweenRecords) {
    struct Case {
        const char* Name;
        std::vector<int> Counts;
        std::vector<size_t> MadeByFrame; // after the start, then after each frame
    };
    // The budget of 100 is looked at only after a whole record. 60 + 60 = 120 is over it, so the
    // third record waits a frame; 50 + 50 = 100 is not, so the last 10 follow at once. A single
    // record of 250 is not split.
    const std::vector<Case> cases = {
        {"three of 60: wait after the second", {60, 60, 60}, {120, 180}},
        {"one of 250: all in one frame", {250}, {250}},
        {"exactly 100 is not over the budget", {50, 50, 10}, {110}},
        {"none and negative make nothing", {0, -3, 5}, {5}},
    };
    const char* names[] = {"Cat", "Dog", "Star"};
    const char* categories[] = {"Animal", "Animal", "Effect"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case needs an empty pool, and after the restart the templates, the root object and
        // the pool have to be set up again.
        RestartEngine();
        RegisterTemplates();
        GameObject& root = engine::CreateGameObject("Framework");
        pool = &root.AddComponent<ObjectPoolManager>();
        std::vector<PoolRecord> records;
        for (size_t i = 0; i < c.Counts.size(); ++i)
            records.push_back({std::string("op_") + names[i], c.Counts[i], categories[i], names[i]});
        Open(records);

        // The routine runs up to its first wait inside this call, which is why the first count is
        // checked before any tick.
        const auto routine = pool->StartCoroutine(pool->InitializeProcess());
        for (size_t frame = 0; frame < c.MadeByFrame.size(); ++frame) {
            EXPECT_EQ(Made(), c.MadeByFrame[frame]) << "frame " << frame;
            // The routine may not finish while a later count is still expected. For the last count
            // either state is accepted, and the check after the loop settles it.
            EXPECT_FALSE(routine.IsDone() && frame + 1 < c.MadeByFrame.size());
            Tick();
        }
        EXPECT_TRUE(routine.IsDone());
        EXPECT_EQ(Made(), c.MadeByFrame.back());
    }
}

TEST_F(ObjectPoolTest, PreloadMakesFreeInactiveCopiesUnderCategoryAndNameNodes) {
    // Each record stands for one situation: nothing to make, no key, a normal preload, and a name
    // without a template.
    Open({{"op_none", 0, "", ""}, {"", 9, "Animal", "Dog"}, {"op_Cat", 2, "Animal", "Cat"}, {"op_Gone", 1, "Animal", "Gone"}});
    testing_support::LogCapture log;
    const auto routine = pool->StartCoroutine(pool->InitializeProcess());
    Tick();
    EXPECT_TRUE(routine.IsDone());

    ASSERT_EQ(pool->Copies("Cat").size(), 2u);
    EXPECT_TRUE(pool->Copies("Dog").empty()) << "a record without a key is skipped";
    GameObject* node = pool->GetGameObject().FindChild("Animal/Cat");
    ASSERT_NE(node, nullptr);
    for (const auto& ref : pool->Copies("Cat")) {
        GameObject* copy = ref.Get();
        EXPECT_EQ(copy->Parent(), node);
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->Name, "Cat(Clone)");
        EXPECT_FALSE(Entry(copy).Occupied());
        EXPECT_EQ(Entry(copy).Category(), "Animal");
        EXPECT_EQ(Entry(copy).PrefabName(), "Cat");
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Fail Load prefab Prefabs/Animal/Gone"));
    EXPECT_NE(pool->GetGameObject().FindChild("Animal/Gone"), nullptr) << "the nodes stay";
}

// The preload is not started here, so the first `Get` creates both the nodes and the first copy.
TEST_F(ObjectPoolTest, MakingACopyPutsAMovedNameNodeBackAtItsCategorysOrigin) {
    Open({{"op_Cat", 0, "Animal", "Cat"}});
    ASSERT_NE(pool->Get("Animal", "Cat"), nullptr);
    GameObject& category = *pool->GetGameObject().FindChild("Animal");
    GameObject& name = *pool->GetGameObject().FindChild("Animal/Cat");
    category.GetTransform().SetLocalPosition(glm::vec3(5.0f, 6.0f, 7.0f));
    name.GetTransform().SetLocalPosition(glm::vec3(1.0f, 2.0f, 3.0f));

    GameObject* copy = pool->Get("Animal", "Cat"); // the first is handed out: a new one is made
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), &name);
    EXPECT_EQ(name.GetTransform().LocalPosition(), glm::vec3(0.0f));
    // Had the name node kept its offset, the copy would be at (6, 8, 10).
    EXPECT_EQ(copy->GetTransform().Position(), glm::vec3(5.0f, 6.0f, 7.0f));
    EXPECT_EQ(category.GetTransform().LocalPosition(), glm::vec3(5.0f, 6.0f, 7.0f)) << "only a new one is placed";
}

// The search starts at a stored position, and after a hit at index i that position becomes (i + 1)
// modulo the number of copies. Here a hit at 1 gives 2, and a hit at 3 of 4 gives 0.
TEST_F(ObjectPoolTest, GetSearchesFromTheLastHandedOutAndWrapsAround) {
    Open({{"op_Cat", 4, "Animal", "Cat"}});
    const auto routine = pool->StartCoroutine(pool->InitializeProcess());
    // A reference to the pool's own list, so copies made later show up in it, as the size of 5
    // does further down.
    const auto& copies = pool->Copies("Cat");
    ASSERT_EQ(copies.size(), 4u);

    // Hand out 0 and 1: the search position moves to 2.
    EXPECT_EQ(pool->Get("Animal", "Cat"), copies[0].Get());
    EXPECT_EQ(pool->Get("Animal", "Cat"), copies[1].Get());
    EXPECT_EQ(pool->SearchIndex("Cat"), 2);
    // Copy 0 comes back; 2 and 3 are taken: the search wraps to 0 and the next position is 1.
    pool->Return(copies[0].Get());
    // Marks the copies as taken directly on their entries, which leaves the search position at 2;
    // going through `Get` would move it.
    Entry(copies[2].Get()).OnRestoreFromObjectPool();
    Entry(copies[3].Get()).OnRestoreFromObjectPool();
    GameObject* got = pool->Get("Animal", "Cat");
    EXPECT_EQ(got, copies[0].Get());
    EXPECT_TRUE(Entry(got).Occupied());
    EXPECT_FALSE(got->ActiveSelf()) << "handed out, not shown";
    EXPECT_EQ(pool->SearchIndex("Cat"), 1);

    // The free copy at the last position: the position wraps to 0.
    pool->Return(copies[3].Get());
    // The search begins at 1 and passes the taken copies 1 and 2 before it reaches 3.
    EXPECT_EQ(pool->Get("Animal", "Cat"), copies[3].Get());
    EXPECT_EQ(pool->SearchIndex("Cat"), 0);

    // Everything taken: a fifth copy is made, listed, occupied and inactive; the position stays.
    GameObject* extra = pool->Get("Animal", "Cat");
    ASSERT_EQ(copies.size(), 5u);
    EXPECT_EQ(extra, copies[4].Get());
    EXPECT_TRUE(Entry(extra).Occupied());
    EXPECT_FALSE(extra->ActiveSelf());
    EXPECT_EQ(pool->SearchIndex("Cat"), 0);
    (void)routine;
}

TEST_F(ObjectPoolTest, ShownOrDestroyedCopiesAreNeverHandedOut) {
    Open({{"op_Cat", 2, "Animal", "Cat"}});
    (void)pool->StartCoroutine(pool->InitializeProcess());
    const auto& copies = pool->Copies("Cat");
    GameObject* first = copies[0].Get();
    engine::Destroy(*first);
    // The destroyed copy is looked at only after a frame has passed. Its slot stays in the list,
    // so the search has to step over empty references.
    Tick();
    EXPECT_EQ(copies[0].Get(), nullptr) << "a freed copy reads empty and stays listed";
    EXPECT_EQ(pool->Get("Animal", "Cat"), copies[1].Get());

    GameObject* shown = copies[1].Get();
    // Using a copy activates it. Freeing the entry afterwards does not hide it, so the free flag
    // alone is not enough for a copy to be handed out; it must be inactive too.
    Entry(shown).Use(nullptr);
    EXPECT_TRUE(shown->ActiveInHierarchy());
    Entry(shown).OnReturnToObjectPool(); // free but active: still not handed out
    EXPECT_NE(pool->Get("Animal", "Cat"), shown);
}

// Lists are keyed by prefab name only, so the category matters just when a new copy is made. The
// first request for an effect therefore gets the animal, and the second finds nothing free and
// loads the effect. Parts of a name or another letter case do not match.
TEST_F(ObjectPoolTest, KeysAreExactTemplateNamesAcrossCategories) {
    Open({{"op_Cat", 1, "Animal", "Cat"}});
    (void)pool->StartCoroutine(pool->InitializeProcess());
    // The effect "Cat" shares the animal "Cat"'s list: its free copy is handed out.
    EXPECT_EQ(pool->Get("Effect", "Cat"), pool->Copies("Cat")[0].Get());
    GameObject* made = pool->Get("Effect", "Cat");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Entry(made).Category(), "Effect");
    EXPECT_EQ(pool->Copies("Cat").size(), 2u);
    EXPECT_TRUE(pool->Copies("Ca").empty());
    EXPECT_TRUE(pool->Copies("cat").empty());
}

TEST_F(ObjectPoolTest, GetByNameTakesTheRecordsCategoryOrUnknown) {
    Open({{"op_Star", 0, "Effect", "Star"}, {"op_none", 0, "", ""}});
    // Reads the records so that a name can be looked up as "op_" plus the name. They can be found
    // as soon as the routine starts, a frame before it reports that it is done.
    const auto routine = data->StartCoroutine(data->InitializeProcess());
    EXPECT_NE(data->GetObjectPoolData("op_Star"), nullptr);
    EXPECT_EQ(data->GetObjectPoolData("op_none"), nullptr);
    EXPECT_EQ(data->GetObjectPoolData("op_Missing"), nullptr);
    EXPECT_FALSE(routine.IsDone()) << "the records routine waits a frame";
    Tick();
    EXPECT_TRUE(routine.IsDone());

    // A preload count of 0 still supplies the category, so the copy is loaded from
    // Prefabs/Effect/Star.
    GameObject* star = pool->Get("Star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(Entry(star).Category(), "Effect");

    testing_support::LogCapture log;
    // Dog has a template under Animal but no record here, so its category falls back to Unknown,
    // where nothing is registered.
    EXPECT_EQ(pool->Get("Dog"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Fail Load prefab Prefabs/Unknown/Dog"));
    EXPECT_NE(pool->GetGameObject().FindChild("Unknown/Dog"), nullptr);

    // Drops the error from Dog, so the count below covers only the empty names, which return null
    // without logging.
    log.Clear();
    EXPECT_EQ(pool->Get(""), nullptr);
    EXPECT_EQ(pool->Get("Effect", ""), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(ObjectPoolTest, ReturnPutsTheCopyBackNamedAtTheOriginInactiveAndFree) {
    Open({});
    GameObject* star = pool->Get("Effect", "Star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->Name, "Star(Clone)");
    GameObject& stage = engine::CreateGameObject("Stage");
    // The stage is off the origin so that keeping the world place can be told from keeping the
    // local one: a star left at local (1, 2) would end up at x = 6.
    stage.GetTransform().SetPosition({5.0f, 6.0f, 0.0f});
    star->GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
    Entry(star).Use(&stage);
    EXPECT_EQ(star->Parent(), &stage);
    EXPECT_FLOAT_EQ(star->GetTransform().Position().x, 1.0f) << "Use keeps the world placement";
    EXPECT_TRUE(star->ActiveInHierarchy());

    pool->Return(star);
    // A returned copy loses the "(Clone)" ending it was made with, so code must not rely on the
    // name to tell copies apart.
    EXPECT_EQ(star->Name, "Star");
    EXPECT_EQ(star->Parent(), pool->GetGameObject().FindChild("Effect/Star"));
    EXPECT_EQ(star->GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_FALSE(star->ActiveSelf());
    EXPECT_FALSE(Entry(star).Occupied());
    // Returning null is accepted and does nothing that the test has to undo.
    pool->Return(nullptr);

    // A copy without a pool entry is listed but never handed out again.
    GameObject* plain = pool->Get("Effect", "Plain");
    ASSERT_NE(plain, nullptr);
    // Without an entry there is no category or name to find its node by, so the copy ends up at
    // the top of the scene.
    pool->Return(plain);
    EXPECT_EQ(plain->Parent(), nullptr);
    EXPECT_NE(pool->Get("Effect", "Plain"), plain);
}

// The lifespan runs as a delayed call on the entry, found under the `DESTROY_CALLBACK` name. At 60
// frames a second, 20 frames are 0.33 seconds and 40 are 0.67, on either side of the 0.5 given.
// The last check shows the copy is truly free, since the pool hands out the same object again.
TEST_F(ObjectPoolTest, ALifespanReturnsTheCopyOnceItsTimeIsUp) {
    Open({});
    GameObject* star = pool->Get("Effect", "Star");
    Entry(star).Use(nullptr);
    Entry(star).AssignLifespan(0.5f);
    EXPECT_TRUE(Entry(star).IsInvoking(ObjectPoolEntry::DESTROY_CALLBACK));
    Tick(20); // a third of a second
    EXPECT_TRUE(star->ActiveSelf());
    Tick(20);
    EXPECT_FALSE(star->ActiveSelf());
    EXPECT_FALSE(Entry(star).Occupied());
    EXPECT_EQ(pool->Get("Effect", "Star"), star);
}

TEST_F(ObjectPoolTest, BackgroundLookUpGivesTheFirstRecordOfAnId) {
    auto& resources = pool->GetGameObject().AddComponent<game::ResourceManager>();
    const auto a = engine::Sprite::FromTexture(engine::Picture::White());
    const auto b = engine::Sprite::FromTexture(engine::Picture::White());
    const auto c = engine::Sprite::FromTexture(engine::Picture::White());
    // Id 1 appears twice; the first entry must win, so `c` is not reachable by id. The list has to
    // be set before the routine starts, which finishes without waiting a frame.
    resources.SetBackgroundDataList({{1, a, -1}, {2, b, -1}, {1, c, 3}});
    const auto routine = resources.StartCoroutine(resources.InitializeProcess());
    EXPECT_TRUE(routine.IsDone());
    ASSERT_NE(resources.GetBackgroundSprite(1), nullptr);
    EXPECT_EQ(resources.GetBackgroundSprite(1)->SpriteBackground, a);
    EXPECT_EQ(resources.GetBackgroundSprite(2)->SpriteBackground, b);
    EXPECT_EQ(resources.GetBackgroundSprite(7), nullptr);
}

} // namespace
