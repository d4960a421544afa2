// The rivals' built-in names, in the kit's order. Names are data; the layout of the two lists is
// fixed (see RandomAINameManager.h): the general list runs through every segment but the handles, the
// restricted list takes the Latin-script names among the general list's first 255 entries (all but
// the first three nicknames) and then the handles.
#include "game/meta/competition/rankings/RandomAINameLists.h"

#include <array>

namespace TQGameplay::RandomAINameLists {

namespace {

// 62 English male given names.
constexpr std::array<std::string_view, 62> MALE_GIVEN = {
    "James",   "John",        "Robert",  "Michael", "William",  "David",    "Richard", "Joseph",    "Thomas",
    "Charles", "Christopher", "Daniel",  "Matthew", "Anthony",  "Mark",     "Donald",  "Steven",    "Paul",
    "Andrew",  "Joshua",      "Kenneth", "Kevin",   "Brian",    "George",   "Timothy", "Ronald",    "Edward",
    "Jason",   "Jeffrey",     "Ryan",    "Jacob",   "Gary",     "Nicholas", "Eric",    "Jonathan",  "Stephen",
    "Larry",   "Justin",      "Scott",   "Brandon", "Benjamin", "Samuel",   "Gregory", "Alexander", "Frank",
    "Patrick", "Raymond",     "Jack",    "Dennis",  "Jerry",    "Tyler",    "Aaron",   "Jose",      "Adam",
    "Nathan",  "Henry",       "Douglas", "Zachary", "Peter",    "Kyle",     "Ethan",   "Walter",
};

// 20 Chinese male names.
constexpr std::array<std::string_view, 20> MALE_HAN = {
    "志强", "建华", "俊杰", "浩然", "子轩", "宇航", "明轩", "博文", "文博", "天佑",
    "嘉豪", "伟杰", "思远", "家豪", "晨阳", "浩宇", "国栋", "立新", "振宇", "鹏飞",
};

// 11 Japanese male names.
constexpr std::array<std::string_view, 11> MALE_HIRAGANA = {
    "はると", "ゆうと", "そうた", "ゆいと", "れん",   "はやと",
    "こうき", "たくみ", "だいき", "しょう", "けんた",
};

// 10 Korean male names.
constexpr std::array<std::string_view, 10> MALE_HANGUL = {
    "민준", "서준", "도윤", "예준", "시우", "하준", "주원", "지호", "지후", "준서",
};

// 24 nicknames; the first three are left out of the restricted list.
constexpr std::array<std::string_view, 24> NICKNAMES = {
    "Ace",   "Bandit",   "Buckshot", "Boomer", "Frosty",  "Outlaw", "Phantom",  "Subzero",
    "Viper", "Maverick", "Rocket",   "Diesel", "Tank",    "Hawk",   "Wrangler", "Drifter",
    "Sarge", "Gunner",   "Rusty",    "Nitro",  "Striker", "Cobra",  "Duke",     "Ranger",
};

// 61 English female given names.
constexpr std::array<std::string_view, 61> FEMALE_GIVEN = {
    "Mary",     "Patricia",  "Jennifer",  "Linda",     "Elizabeth", "Barbara",  "Susan",    "Jessica",
    "Sarah",    "Karen",     "Lisa",      "Nancy",     "Betty",     "Margaret", "Sandra",   "Ashley",
    "Kimberly", "Emily",     "Donna",     "Michelle",  "Carol",     "Amanda",   "Dorothy",  "Melissa",
    "Deborah",  "Stephanie", "Rebecca",   "Sharon",    "Laura",     "Cynthia",  "Kathleen", "Amy",
    "Angela",   "Shirley",   "Anna",      "Brenda",    "Pamela",    "Emma",     "Nicole",   "Helen",
    "Samantha", "Katherine", "Christine", "Debra",     "Rachel",    "Carolyn",  "Janet",    "Catherine",
    "Maria",    "Heather",   "Diane",     "Ruth",      "Julie",     "Olivia",   "Joyce",    "Virginia",
    "Victoria", "Kelly",     "Lauren",    "Christina", "Joan",
};

// 20 Chinese female names.
constexpr std::array<std::string_view, 20> FEMALE_HAN = {
    "秀英", "桂英", "秀兰", "玉兰", "桂兰", "丽娟", "婉婷", "美玲", "晓燕", "艳红",
    "丽娜", "婷婷", "雪梅", "欣怡", "梓涵", "诗涵", "梦琪", "雨萱", "佳怡", "思琪",
};

// 11 Japanese female names.
constexpr std::array<std::string_view, 11> FEMALE_HIRAGANA = {
    "ひまり", "ゆい", "あおい", "めい", "さくら", "ゆな", "りこ", "はな", "みお", "ことね", "あかり",
};

// 10 Korean female names.
constexpr std::array<std::string_view, 10> FEMALE_HANGUL = {
    "서연", "서윤", "지우", "서현", "민서", "하은", "하윤", "윤서", "지민", "채원",
};

// 24 female nicknames.
constexpr std::array<std::string_view, 24> FEMALE_NICKNAMES = {
    "Blaze",     "Blueberry", "Firefly", "Moonstone", "Snowflake", "Sparkle", "Cupcake", "Honeybee",
    "Starlight", "Ladybug",   "Peaches", "Sunny",     "Pixie",     "Jinx",    "Roxy",    "Bubbles",
    "Cinnamon",  "Willow",    "Stormy",  "Poppy",     "Raven",     "Tinker",  "Goldie",  "Breeze",
};

// 202 further given names, male then female, some repeating the ones above.
constexpr std::array<std::string_view, 202> FURTHER = {
    "Logan",     "Walter",   "Lucas",   "Ethan",   "Mason",     "Owen",     "Kyle",      "Caleb",
    "Peter",     "Isaac",    "Gavin",   "Zachary", "Connor",    "Douglas",  "Hunter",    "Wyatt",
    "Henry",     "Carter",   "Nathan",  "Dylan",   "Luke",      "Adam",     "Evan",      "Jose",
    "Jordan",    "Cameron",  "Aaron",   "Landon",  "Tyler",     "Austin",   "Blake",     "Jerry",
    "Chase",     "Dennis",   "Colton",  "Dominic", "Jack",      "Elijah",   "Raymond",   "Grant",
    "Harrison",  "Patrick",  "Ian",     "Frank",   "Jasper",    "Jude",     "Alexander", "Kaden",
    "Gregory",   "Levi",     "Micah",   "Samuel",  "Miles",     "Benjamin", "Noah",      "Oliver",
    "Brandon",   "Parker",   "Scott",   "Quinn",   "Reid",      "Justin",   "Silas",     "Larry",
    "Theo",      "Victor",   "Stephen", "Wesley",  "Jonathan",  "Xavier",   "Zane",      "Eric",
    "Abel",      "Nicholas", "Beau",    "Cole",    "Gary",      "Dean",     "Jacob",     "Emmett",
    "Felix",     "Ryan",     "Garrett", "Jeffrey", "Hugo",      "Jonah",    "Jason",     "Knox",
    "Edward",    "Leon",     "Marcus",  "Ronald",  "Nolan",     "Timothy",  "Oscar",     "Preston",
    "George",    "Roman",    "Brian",   "Spencer", "Kevin",     "Ava",      "Patricia",  "Sophia",
    "Linda",     "Isabella", "Mia",     "Barbara", "Charlotte", "Jessica",  "Amelia",    "Harper",
    "Karen",     "Evelyn",   "Nancy",   "Abigail", "Ella",      "Margaret", "Avery",     "Ashley",
    "Scarlett",  "Grace",    "Emily",   "Chloe",   "Michelle",  "Lily",     "Aria",      "Amanda",
    "Zoey",      "Melissa",  "Nora",    "Hannah",  "Stephanie", "Layla",    "Sharon",    "Riley",
    "Zoe",       "Cynthia",  "Stella",  "Amy",     "Hazel",     "Ellie",    "Shirley",   "Paisley",
    "Brenda",    "Audrey",   "Skylar",  "Emma",    "Violet",    "Helen",    "Claire",    "Bella",
    "Katherine", "Aurora",   "Debra",   "Lucy",    "Savannah",  "Carolyn",  "Caroline",  "Catherine",
    "Genesis",   "Aaliyah",  "Heather", "Kennedy", "Ruth",      "Kinsley",  "Allison",   "Olivia",
    "Maya",      "Virginia", "Sadie",   "Ariana",  "Alice",     "Madelyn",  "Cora",      "Ruby",
    "Eva",       "Serenity", "Autumn",  "Adeline", "Hailey",    "Gianna",   "Valentina", "Isla",
    "Eliana",    "Nevaeh",   "Ivy",     "Sienna",  "Piper",     "Lydia",    "Alexa",     "Josephine",
    "Emery",     "Julia",    "Delilah", "Arianna", "Vivian",    "Kaylee",   "Sophie",    "Brielle",
    "Madeline",  "Peyton",
};

// 101 gamer-style handles, only in the restricted list.
constexpr std::array<std::string_view, 101> HANDLES = {
    "WinterDragon",   "Potato",        "BugLife",       "CustardSun",     "ShibaInu",      "NightOwl",
    "PixelPirate",    "TurboSnail",    "LagMonster",    "DerrickDash",    "SandStorm",     "CrudeAwakening",
    "GushKing",       "PumpJackJack",  "BarrelRoll",    "OilSlick",       "DrillSergeant", "PipeDream",
    "RustBucket",     "DuneRunner",    "CactusKid",     "TumbleWeed",     "DustDevil",     "MesaMaster",
    "CanyonEcho",     "SunBaked",      "NoScopeNoHope", "QuickScope",     "FragFrog",      "CritHappens",
    "GGWellPlayed",   "AFKNinja",      "RespawnRick",   "LootGoblin",     "BossBattle",    "SideQuest",
    "ComboBreaker",   "PowerUp",       "ExtraLife",     "HighScore",      "PaperPlane",    "RubberDuck",
    "WaffleIron",     "PancakeStack",  "NoodleArms",    "SockPuppet",     "JellyBean",     "CheeseWheel",
    "TacoTuesday",    "SpaceCowboy",   "StarDust",      "MoonWalker",     "CometTail",     "NebulaNine",
    "OrbitOtter",     "RocketRaccoon", "GalaxyGopher",  "AstroAlpaca",    "SolarFlare",    "ThunderBolt",
    "LightningLlama", "StormChaser",   "FrostBite",     "IceCube",        "SnowPlow",      "HailMary",
    "MistyMountain",  "FoggyFroggy",   "RainDancer",    "IronSide",       "SteelToe",      "CopperTop",
    "GoldRush",       "SilverLining",  "BronzeAge",     "TinMan",         "LeadFoot",      "ZincZebra",
    "CobaltCat",      "MightyMoose",   "BraveBadger",   "SneakySquirrel", "GrumpyGoat",    "HappyHippo",
    "LazyLion",       "JumpyJackal",   "WittyWalrus",   "CleverCrow",     "BoldBison",     "NeonNinja",
    "RetroRider",     "GlitchGuru",    "ByteBandit",    "CyberSlug",      "MegaByte",      "TurboTortoise",
    "SpeedyGonzo",    "NitroNarwhal",  "KiloWatt",      "SirLagsALot",    "GreaseMonkey",
};

// Names from the first two further ones on are outside the first 255 general entries.
constexpr std::size_t FURTHER_IN_RESTRICTED = 2;
// Also the index of the first nickname the restricted list keeps, so 24 - 3 = 21 remain, "Boomer"
// to "Ranger". It goes by position: reordering NICKNAMES changes which three names drop out.
constexpr std::size_t NICKNAMES_LEFT_OUT = 3;

// Adds the names from index from up to, but not including, index to, in array order after what out
// already holds. N is deduced from the array, so a call without a range takes the whole segment
// and follows its size when names are added. An array declared larger than its list of names would
// add empty strings at the end, so the declared size and the names must be changed together.
template <std::size_t N>
void Append(std::vector<std::string>& out, const std::array<std::string_view, N>& names, std::size_t from = 0,
            std::size_t to = N) {
    // The second test caps to at the array's size, so too large an end takes what there is. A
    // start at or past the end adds nothing.
    for (std::size_t i = from; i < to && i < N; ++i) {
        // emplace_back builds the std::string in place from the view; push_back would not compile,
        // as that conversion is explicit. The characters are copied, so callers may change their
        // list without touching the arrays.
        out.emplace_back(names[i]);
    }
}

} // namespace

// Builds a new list on each call, so a caller that needs it often should keep the result. The
// order of the calls fixes every name's index, and the restricted list is worked out from those
// indexes. A name added to any segment before FURTHER moves FURTHER along: one more in MALE_HAN
// would start it at 254, leaving a single further name among the first 255, and
// FURTHER_IN_RESTRICTED would have to become 1. The compiler does not check this link.
std::vector<std::string> General() {
    std::vector<std::string> out;
    Append(out, MALE_GIVEN);
    // Indexes 62 to 81. From here to the nicknames the names are not in Latin script, and their
    // characters take several bytes each, so size() on these strings is not the number of
    // characters.
    Append(out, MALE_HAN);
    Append(out, MALE_HIRAGANA);
    Append(out, MALE_HANGUL);
    // Indexes 103 to 126, after 62 + 20 + 11 + 10 names. The three that the restricted list leaves
    // out are 103 to 105.
    Append(out, NICKNAMES);
    // The female half begins at index 127 and repeats the order of the male one: given names, Han,
    // Hiragana, Hangul, nicknames.
    Append(out, FEMALE_GIVEN);
    Append(out, FEMALE_HAN);
    Append(out, FEMALE_HIRAGANA);
    Append(out, FEMALE_HANGUL);
    Append(out, FEMALE_NICKNAMES);
    // Begins at index 253, so "Logan" at 253 and "Walter" at 254 are the last of the first 255
    // entries. Names are not made unique: "Walter" also stands at 61, and a name listed twice is
    // twice as likely in an even draw over the indexes.
    Append(out, FURTHER);
    // 253 names before the further ones and 202 of them make 455 entries.
    return out;
}

// Puts the list together from the same arrays instead of filtering General(), so a new
// Latin-script segment has to be added in both functions. The segments keep the general list's
// relative order, but the indexes differ once the other scripts are left out, so an index into one
// list must not be used in the other.
std::vector<std::string> Restricted() {
    std::vector<std::string> out;
    Append(out, MALE_GIVEN);
    // Takes the place right after the given names, so "Boomer" is at index 62 here and at 106 in
    // the general list.
    Append(out, NICKNAMES, NICKNAMES_LEFT_OUT);
    // Begins at index 83, after 62 given names and 21 nicknames.
    Append(out, FEMALE_GIVEN);
    Append(out, FEMALE_NICKNAMES);
    // Adds just "Logan" and "Walter", at indexes 168 and 169. "Walter" is already at 61, so this
    // list holds it twice too.
    Append(out, FURTHER, 0, FURTHER_IN_RESTRICTED);
    // The handles fill indexes 170 to 270. Coming last, they can grow without moving any other
    // name.
    Append(out, HANDLES);
    // 62 + 21 + 61 + 24 + 2 + 101 make 271 entries.
    return out;
}

} // namespace TQGameplay::RandomAINameLists
