// Sparse fields: an owner's optional fields held by one shared block of the present ones.
#include "core/SparseField.h"
#include "core/SparseFields.h"

#include <QString>

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace tovanel {
namespace {

// Counts its live instances, so that a block that leaks a value or destroys one twice shows.
struct Tracked {
    // Zero means construction and destruction balance; a leak leaves it above, a second
    // destruction of one value below.
    static inline int live = 0;
    int value = 0;
    explicit Tracked(int v)
        : value(v)
    {
        ++live;
    }
    Tracked(const Tracked& other)
        : value(other.value)
    {
        ++live;
    }
    // A moved-from object is still destroyed later, so a move counts as a new instance too.
    Tracked(Tracked&& other) noexcept
        : value(other.value)
    {
        ++live;
    }
    Tracked& operator=(const Tracked&) = default;
    Tracked& operator=(Tracked&&) noexcept = default;
    ~Tracked() { --live; }
    bool operator==(const Tracked& other) const { return value == other.value; }
};

// The values live in sparseFields; name, count and tracked are handles that pick one by index.
// Each handle's index and type must match the position in the SparseFields list: 0 QString, 1
// qint64, 2 Tracked.
struct Owner {
    SparseFields<QString, qint64, Tracked> sparseFields;
    [[no_unique_address]] SparseField<Owner, 0, QString> name;
    [[no_unique_address]] SparseField<Owner, 1, qint64> count;
    [[no_unique_address]] SparseField<Owner, 2, Tracked> tracked;
    int plain = 0;

    // Maps a field's index to its byte offset in Owner, so the array must keep the order of the
    // indexes: entry 1 is count because count is declared with index 1.
    template<std::size_t Index> static constexpr std::size_t sparseFieldOffset()
    {
        constexpr std::size_t offsets[] = {offsetof(Owner, name), offsetof(Owner, count), offsetof(Owner, tracked)};
        return offsets[Index];
    }

    Owner() = default;
    // Copies the block and plain only. The three fields are default-constructed, as their values
    // come with sparseFields; a new ordinary member has to be added here and in the assignment.
    Owner(const Owner& other)
        : sparseFields(other.sparseFields)
        , plain(other.plain)
    { }
    Owner& operator=(const Owner& other)
    {
        sparseFields = other.sparseFields;
        plain = other.plain;
        return *this;
    }
};

// One pointer for the block and one pointer's worth for plain with its padding, so the three
// fields add no size. With 8-byte pointers that is 8 + 4 + 4 = 16.
static_assert(sizeof(Owner) == 2 * sizeof(void*));

// What the owner's fields should hold, kept as plain optionals.
struct Model {
    std::optional<QString> name;
    std::optional<qint64> count;
    // Held as an int so that the model never adds to Tracked::live.
    std::optional<int> tracked;
};

void expectHolds(const Owner& owner, const Model& model, const char* step)
{
    SCOPED_TRACE(step);
    EXPECT_EQ(owner.name.optional(), model.name);
    EXPECT_EQ(owner.count.optional(), model.count);
    EXPECT_EQ(owner.tracked.has_value(), model.tracked.has_value());
    // Presence is compared above; this guard keeps a mismatch from dereferencing an absent value.
    if (owner.tracked && model.tracked) {
        EXPECT_EQ(owner.tracked->value, *model.tracked);
    }
    EXPECT_EQ(owner.sparseFields.empty(), !model.name && !model.count && !model.tracked);
}

struct Step {
    const char* name;
    std::function<void(Owner&)> change;
    std::function<void(Model&)> expected;
};

// Fields set, replaced and removed in orders that put each one first, last and between the others, applied to an
// owner alone and to one whose block another owner shares (which must keep what it had).
TEST(SparseFieldsTest, ChangesReadBackAndNeverReachACopy)
{
    // Order matters: each step starts from what the one before left. The sibling step reads
    // tracked, set to 1 earlier, so name becomes "1", and the next step doubles it to "11".
    const std::vector<Step> steps = {
        {"count first", [](Owner& o) { o.count = 7; }, [](Model& m) { m.count = 7; }},
        {"tracked after it", [](Owner& o) { o.tracked = Tracked(1); }, [](Model& m) { m.tracked = 1; }},
        {"name before both", [](Owner& o) { o.name = "a"; }, [](Model& m) { m.name = QStringLiteral("a"); }},
        {"count replaced", [](Owner& o) { o.count = std::optional<qint64>(8); }, [](Model& m) { m.count = 8; }},
        {"middle removed", [](Owner& o) { o.count.reset(); }, [](Model& m) { m.count.reset(); }},
        {"absent removed", [](Owner& o) { o.count = std::nullopt; }, [](Model&) {}},
        {"from a sibling field", [](Owner& o) { o.name = QString::number(o.tracked->value); },
            [](Model& m) { m.name = QString::number(*m.tracked); }},
        {"from its own value", [](Owner& o) { o.name = *o.name + *o.name; },
            [](Model& m) { m.name = *m.name + *m.name; }},
        {"first removed", [](Owner& o) { o.name.reset(); }, [](Model& m) { m.name.reset(); }},
        {"emplaced", [](Owner& o) { o.count.emplace(9); }, [](Model& m) { m.count = 9; }},
        {"last removed", [](Owner& o) { o.tracked = std::optional<Tracked>(); }, [](Model& m) { m.tracked.reset(); }},
        {"all removed", [](Owner& o) { o.count.reset(); }, [](Model& m) { m.count.reset(); }},
        {"set again", [](Owner& o) { o.tracked.emplace(2); }, [](Model& m) { m.tracked = 2; }},
    };
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "shared block" : "own block");
        {
            Owner owner;
            Model model;
            for (const Step& step : steps) {
                const Owner before = owner;
                const Model modelBefore = model;
                std::optional<Owner> sharer;
                if (shared)
                    sharer.emplace(owner);
                step.change(owner);
                step.expected(model);
                expectHolds(owner, model, step.name);
                expectHolds(before, modelBefore, step.name);
                if (sharer)
                    expectHolds(*sharer, modelBefore, step.name);
            }
        }
        // The last step leaves a Tracked(2) in place, so zero here also needs the owner's
        // destruction to release it; the inner scope ends before this check for that reason.
        EXPECT_EQ(Tracked::live, 0);
    }
}

TEST(SparseFieldsTest, CopiesShareTheBlockUntilOneChanges)
{
    Owner original;
    original.name = "shared";
    original.tracked = Tracked(3);
    Owner copy = original;
    EXPECT_TRUE(copy.sparseFields.sharesWith(original.sparseFields));
    EXPECT_EQ(&*copy.name, &*original.name);

    // Assigning a field the same block already holds keeps the sharing.
    copy.name = original.name;
    EXPECT_TRUE(copy.sparseFields.sharesWith(original.sparseFields));

    // The write moves copy to a block of its own; tracked must come along with its value 3.
    copy.name = "changed";
    EXPECT_FALSE(copy.sparseFields.sharesWith(original.sparseFields));
    EXPECT_EQ(*original.name, QStringLiteral("shared"));
    EXPECT_TRUE(copy.tracked == original.tracked);
    EXPECT_FALSE(copy.name == original.name);

    // A field assigned from another owner's takes its value, not its block.
    Owner other;
    // Set first, so that taking over copy's block instead of the one value would lose the 4.
    other.count = 4;
    other.name = copy.name;
    EXPECT_EQ(*other.name, QStringLiteral("changed"));
    EXPECT_EQ(*other.count, 4);
    EXPECT_THROW(static_cast<void>(Owner().count.value()), std::bad_optional_access);
    EXPECT_EQ(Owner().name.value_or("none"), QStringLiteral("none"));
}

} // namespace
} // namespace tovanel
