#include "support/GeneratedReplies.h"
#include "business/RpcClassAliasManager.h"
#include "platform/amf/Packet.h"
#include "support/CraftedReplies.h"
#include "support/Printers.h"

#include <bit>
#include <cmath>
#include <map>
#include <random>
#include <set>

using amf::Value;
using FieldKind = amf::WireField::Kind;

namespace {

std::string refusalOf(const QByteArray& bytes)
{
    return amf::Packet::read(bytes, amf::Reader::Records::Generic).refusal;
}

/// What the flaws of a reply are refused for.
const std::set<std::string> flawReasons{"cyclic reference",
                                        "reference to nothing",
                                        "nested too deeply",
                                        "unknown externalizable class",
                                        "collection of no list",
                                        "unknown kind of value",
                                        "unknown kind of envelope value",
                                        "too large",
                                        "cut short"};

/// The fields of each registered class, by wire name.
std::map<QString, std::map<QString, amf::WireField>> registeredFields()
{
    std::map<QString, std::map<QString, amf::WireField>> classes;
    for (const auto& [name, kind] : amf::registeredRecords()) {
        for (const amf::WireField& field : kind->fields())
            classes[name][field.name] = field;
    }
    return classes;
}

/// What decoded replies hold, found by walking their values: each object and list of a body once, however
/// often it is referred to.
class Census {
public:
    std::set<QString> classes;
    std::set<std::pair<FieldKind, Value::Kind>> members; // under field names of a registered class
    bool numberText = false;                             // that reads as a number, in a number field
    bool dateText = false;                               // that reads as a date, in a date field
    bool duplicated = false;         // a member named twice in one object of a registered class
    bool unknown = false;            // a member of a registered class that names no field of it
    bool recordsAmongOthers = false; // in a list field, records of its class and other items
    bool reference = false;          // an object met twice in one body
    bool plainRecord = false;        // an object of a registered class that a typed reading left as values
    bool sharedLongName = false; // a name of more than a kilobyte that more than one object of a body uses
    int deepest = 0;

    void add(const amf::Packet& packet)
    {
        for (const auto& body : packet.bodies) {
            m_lists.clear();
            m_objects.clear();
            m_longNames.clear();
            walk(body.value);
            sharedLongName = sharedLongName || std::ranges::any_of(m_longNames, [](const auto& name) {
                                 return name.second.size() > 1;
                             });
        }
    }

private:
    /// `depth` is the reader's, which opens a level for each list, object, date and bytes, and two for a
    /// collection and its list.
    void walk(const Value& value, int depth = 0)
    {
        const auto kind = value.kind();
        depth += kind == Value::Kind::Collection ? 2 : kind >= Value::Kind::Date ? 1 : 0;
        deepest = std::max(deepest, depth);
        if (value.isList()) {
            if (m_lists.insert(&value.items()).second) {
                for (const Value& item : value.items())
                    walk(item, depth);
            }
        } else if (value.isObject()) {
            if (!m_objects.insert(&value.memberValues()).second) {
                reference = true;
                return;
            }
            object(value);
            for (const Value& member : value.memberValues())
                walk(member, depth);
        }
    }

    void object(const Value& object)
    {
        const amf::Traits& traits = object.traits();
        for (const QString& name : traits.names + QStringList{traits.className}) {
            if (name.size() > 1024)
                m_longNames[name].insert(&object.memberValues());
        }
        const auto registered = m_fields.find(traits.className);
        if (registered == m_fields.end())
            return;
        classes.insert(traits.className);
        plainRecord = plainRecord || (!object.record() && traits.names.size() <= 64);
        duplicated =
            duplicated || QSet(traits.names.begin(), traits.names.end()).size() < traits.names.size();
        for (qsizetype member = 0; member < traits.names.size(); ++member) {
            const auto field = registered->second.find(traits.names[member]);
            if (field == registered->second.end()) {
                unknown = true;
                continue;
            }
            const Value& value = object.memberValues()[std::size_t(member)];
            members.insert({field->second.kind, value.kind()});
            if (value.kind() != Value::Kind::Text)
                continue;
            const FieldKind kind = field->second.kind;
            numberText = numberText
                         || ((kind == FieldKind::Number || kind == FieldKind::Integer)
                             && !std::isnan(value.toNumber()));
            dateText = dateText || (kind == FieldKind::Date && value.toDateTime().isValid());
        }
        for (qsizetype member = 0; member < traits.names.size(); ++member) {
            const auto field = registered->second.find(traits.names[member]);
            const Value& list = object.memberValues()[std::size_t(member)];
            if (field == registered->second.end() || field->second.kind != FieldKind::Records
                || !list.isList())
                continue;
            const auto isRecord = [&](const Value& item) {
                return item.isObject() && item.traits().className == field->second.recordClass;
            };
            recordsAmongOthers = recordsAmongOthers
                                 || (std::ranges::any_of(list.items(), isRecord)
                                     && !std::ranges::all_of(list.items(), isRecord));
        }
    }

    const std::map<QString, std::map<QString, amf::WireField>> m_fields = registeredFields();
    std::set<const amf::List*> m_lists;
    std::set<const amf::List*> m_objects;
    std::map<QString, std::set<const amf::List*>>
        m_longNames; // of more than a kilobyte, by the objects using them
};

constexpr int modestSeeds = 400;

/// From a kilobyte to 64 kilobytes.
qsizetype modestSize(quint64 seed)
{
    return qsizetype(1024) << (seed % 7);
}

} // namespace

TEST(GeneratedReplies, TheSameChoicesMakeTheSameReply)
{
    RpcClassAliasManager::init();
    for (const quint64 seed : {0ULL, 1ULL, 42ULL, 0xFFFFFFFFFFFFFFFFULL}) {
        EXPECT_EQ(generated::reply(seed, 1 << 16), generated::reply(seed, 1 << 16));
        EXPECT_NE(generated::reply(seed, 1 << 16), generated::reply(seed + 1, 1 << 16));
    }
    const QByteArray input = QByteArray::fromHex("0700ff1380422066757a7a657220696e707574");
    generated::Choices once(input), again(input);
    EXPECT_EQ(generated::reply(once, 1 << 16), generated::reply(again, 1 << 16));
}

TEST(GeneratedReplies, BytesAreTakenChoiceByChoiceAndThenEveryChoiceIsTheSmallest)
{
    const QByteArray input("\x05\x01\x02\xFF\xFF", 5);
    generated::Choices choices(input);
    EXPECT_EQ(choices.below(10), 5U);
    EXPECT_EQ(choices.below(1000), 0x0102U);
    EXPECT_EQ(choices.below(1), 0U) << "a choice of one takes no byte";
    EXPECT_TRUE(choices.chance(0.01));
    EXPECT_EQ(choices.below(10), 0U);
    EXPECT_FALSE(choices.chance(0.99));
    EXPECT_EQ(choices.count(1'000'000), 0U);
    EXPECT_EQ(choices.pick({5, 1, 1}), 0U);
}

TEST(GeneratedReplies, CountsComeSmallAndLargeAlike)
{
    generated::Choices choices(7);
    constexpr quint64 most = 1 << 20;
    std::map<int, int> byDoubling;
    for (int draw = 0; draw < 21'000; ++draw) {
        const quint64 count = choices.count(most);
        ASSERT_LE(count, most);
        ++byDoubling[std::bit_width(count)];
    }
    EXPECT_EQ(byDoubling.size(), 22U) << "0, and every doubling up to the most";
    for (const auto& [doubling, draws] : byDoubling)
        EXPECT_GT(draws, 700) << doubling;
}

TEST(GeneratedReplies, NoReplyExceedsItsLargest)
{
    RpcClassAliasManager::init();
    std::mt19937_64 random(1);
    for (quint64 seed = 0; seed < 400; ++seed) {
        const auto largest = qsizetype(generated::smallestReply + random() % (seed % 4 == 0 ? 64 : 32'768));
        ASSERT_LE(generated::reply(seed, largest).size(), largest) << seed;
        ASSERT_LE(generated::reply(seed, largest, generated::Flaws::None).size(), largest) << seed;
        QByteArray input(qsizetype(random() % 512), Qt::Uninitialized);
        for (char& byte : input)
            byte = char(random());
        generated::Choices fuzzed(input);
        ASSERT_LE(generated::reply(fuzzed, largest).size(), largest) << seed;
    }
    // Small replies leave the least room for what a flaw writes.
    for (qsizetype largest = generated::smallestReply; largest <= 96; ++largest) {
        for (quint64 seed = 0; seed < 200; ++seed)
            ASSERT_LE(generated::reply(seed * 0x9E3779B97F4A7C15ULL + quint64(largest), largest).size(),
                      largest)
                << seed;
    }
    generated::Choices none(7);
    EXPECT_THROW(generated::reply(none, generated::smallestReply - 1), std::invalid_argument);
}

// A reply without flaws is sound in form: every reference lands on a value of its kind that is done, every
// count is followed by as many items, and nothing nests beyond the reader's depth.
TEST(GeneratedReplies, RepliesWithoutFlawsDecode)
{
    RpcClassAliasManager::init();
    for (quint64 seed = 0; seed < modestSeeds; ++seed) {
        const QByteArray bytes = generated::reply(seed, modestSize(seed), generated::Flaws::None);
        ASSERT_EQ(refusalOf(bytes), "") << seed;
    }
}

TEST(GeneratedReplies, MostRepliesDecodeAndTheRestAreRefusedForTheirFlaws)
{
    RpcClassAliasManager::init();
    int decoded = 0;
    std::map<std::string, int> refusals;
    for (quint64 seed = 0; seed < modestSeeds; ++seed) {
        const QByteArray bytes = generated::reply(seed, modestSize(seed));
        const std::string refusal = refusalOf(bytes);
        ASSERT_EQ(amf::Packet::decode(bytes, amf::Reader::Records::Generic).has_value(), refusal.empty());
        if (refusal.empty())
            ++decoded;
        else
            ++refusals[refusal];
    }
    std::set<std::string> reasons;
    for (const auto& [reason, count] : refusals) {
        std::printf("refused for %s: %d\n", reason.c_str(), count);
        reasons.insert(reason);
    }
    std::printf("decoded: %d of %d\n", decoded, modestSeeds);
    EXPECT_GE(decoded, modestSeeds * 2 / 3);
    EXPECT_EQ(reasons, flawReasons);
}

TEST(GeneratedReplies, RepliesHoldWhatRandomBytesSeldomSpell)
{
    RpcClassAliasManager::init();
    Census census;
    for (quint64 seed = 0; seed < modestSeeds; ++seed) {
        const QByteArray bytes = generated::reply(seed, modestSize(seed));
        if (const auto packet = amf::Packet::decode(bytes, amf::Reader::Records::Generic))
            census.add(*packet);
    }
    std::set<QString> registered;
    for (const auto& [name, kind] : amf::registeredRecords())
        registered.insert(name);
    EXPECT_EQ(census.classes, registered);
    for (const FieldKind field : {FieldKind::Text, FieldKind::Number, FieldKind::Integer, FieldKind::Date,
                                  FieldKind::Record, FieldKind::Records, FieldKind::Other}) {
        for (int wire = 0; wire <= int(Value::Kind::Object); ++wire)
            EXPECT_TRUE(census.members.contains({field, Value::Kind(wire)})) << int(field) << " " << wire;
    }
    EXPECT_TRUE(census.numberText);
    EXPECT_TRUE(census.dateText);
    EXPECT_TRUE(census.duplicated);
    EXPECT_TRUE(census.unknown);
    EXPECT_TRUE(census.recordsAmongOthers);
    EXPECT_TRUE(census.reference);
    EXPECT_TRUE(census.sharedLongName);
    EXPECT_GE(census.deepest, 60);
}

// A dynamic object of a registered class is no record: the typed reading leaves it as values.
TEST(GeneratedReplies, RepliesHoldDynamicObjectsOfRegisteredClasses)
{
    RpcClassAliasManager::init();
    Census census;
    for (quint64 seed = 0; seed < modestSeeds && !census.plainRecord; ++seed) {
        if (const auto packet = amf::Packet::decode(generated::reply(seed, modestSize(seed))))
            census.add(*packet);
    }
    EXPECT_TRUE(census.plainRecord);
}

TEST(GeneratedReplies, LargeRepliesReachMegabytes)
{
    RpcClassAliasManager::init();
    const qsizetype largest = crafted::largestReply() / 4;
    int megabytes = 0;
    for (quint64 seed = 0; seed < 8; ++seed) {
        const QByteArray bytes = generated::reply(seed, largest);
        EXPECT_LE(bytes.size(), largest);
        megabytes += bytes.size() > 1 << 20;
    }
    EXPECT_GE(megabytes, 2);
}
