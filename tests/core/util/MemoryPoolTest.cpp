/*
 * Checks that a pooled item comes back clean: active again, with its new value, and free of work
 * that its last user had scheduled. PooledRow is set and reset by its spawn hooks, and PooledRows
 * holds the pool, whose prefab and parent are read from the node's JSON.
 */
#include "core/util/MemoryPool.h"

#include "support/WorldTest.h"

namespace Revizidur::Pool {

namespace {

struct PooledRow final : Component {
    void OnSpawned(int given) { number = given; }
    void OnDespawned() { number = 0; }

    int number = 0;
};
NYRA_COMPONENT(PooledRow)

struct PooledRows final : Component {
    void Describe(Fields& fields) override { fields.Required("pool", pool); }

    MonoMemoryPool<PooledRow> pool;
};
NYRA_COMPONENT(PooledRows)

using MemoryPoolTest = Testing::WorldTest;

TEST_F(MemoryPoolTest, ReusesAnItemWithoutWhatItsLastUserLeftBehind) {
    Node& list = Make(R"({"name": "List", "PooledRows": {"pool": {"prefab": "Row", "parent": "."}},
                          "prototypes": [{"name": "Row", "PooledRow": {}}]})");
    auto& pool = list.Require<PooledRows>().pool;
    PooledRow& row = pool.Spawn(1);
    // The delayed write is bound to this use of the row. Despawning ends the use, so number is
    // still 2 after two seconds, not -1.
    After(pool.UseOf(row), 1, Clock::Scaled, [&] { row.number = -1; });
    row.GetNode().SetParent(world.Scene());

    pool.Despawn(row);
    // Despawning twice must count once. If the row were stored twice, Spawn(2) and Spawn(3) would
    // hand out the same one.
    pool.Despawn(row);
    EXPECT_FALSE(row.GetNode().IsActive());
    EXPECT_EQ(row.GetNode().Parent(), &list);

    EXPECT_EQ(&pool.Spawn(2), &row);
    EXPECT_NE(&pool.Spawn(3), &row);
    RunFor(2);
    EXPECT_TRUE(row.GetNode().IsActive());
    EXPECT_EQ(row.number, 2);
    pool.DespawnAll();
    EXPECT_EQ(row.number, 0);
}

} // namespace

} // namespace Revizidur::Pool
