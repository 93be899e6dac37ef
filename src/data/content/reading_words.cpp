/*
 * Holds the words and names for the reading games in each language and turns them into lists with
 * recordings, pictures and groups. Rows are plain text; the loaders look up one recording for the
 * whole word and one for each sound code, and take frames and places from a row's position. So the
 * order of rows is data in itself. The finished lists are built once and shared, and the group
 * queries return pointers into them.
 */
#include "data/content/reading_words.h"

#include "data/content/letters.h"
#include "generated/sprites.h"

namespace brindlecart {
namespace {

// Serves both the painting groups, numbered 0 to 9 in the rows, and the name places: thirty names
// at three a place also make ten. Another place of names needs this raised, or it has no card.
constexpr int group_count = 10;
constexpr int names_per_place = 3;

// The codes in sounds are separated by single spaces, one for each letter of the word. They name
// recordings and not letters, so the K of "MILK" is c in English.
struct painting_row {
    int group;
    std::string_view word;
    std::string_view picture;
    std::string_view sounds;
    // Falls back on the row's own sounds, and must be declared after them because members are
    // initialised in order. Only CAR, STAR, JAR and ARM give a different one.
    std::string_view us_sounds = sounds;
};

// Has no group, unlike a painting: memory words are one flat list.
struct memory_row {
    std::string_view word;
    std::string_view picture;
    std::string_view sounds;
    int frame = -1; ///< in the sheet, where it is not the row's position
};

// Carries no place number, because the place follows from the row's position. Inserting a name
// shifts every later one, and may move it to another place.
struct name_row {
    std::string_view name;
    std::string_view sounds;
};

// A painting's or a memory word's position is its frame in the language's sheet, which both kinds of English share.
// clang-format off
constexpr painting_row swedish_paintings[]{
    {0, "KO", "cow", "k oo"},             {0, "BI", "bee", "b ii"},
    {0, "IS", "ice", "ii s"},             {0, "TE", "tea", "t e"},
    {1, "SOL", "sun", "s oo l"},          {1, "ROS", "rose", "r oo s"},
    {1, "BOK", "book", "b oo k"},         {1, "FOT", "foot", "f oo t"},
    {2, "HUS", "house", "h uu s"},        {2, "MUS", "mouse", "m uu s"},
    {2, "RIS", "rice", "r ii s"},         {2, "BIL", "car", "b ii l"},
    {3, "BÅT", "boat", "b aaa t"},        {3, "TÅG", "train", "t aaa g"},
    {3, "SÅG", "saw", "s aaa g"},         {3, "FÅR", "sheep", "f aaa r"},
    {3, "NÅL", "needle", "n aaa l"},      {4, "RÄV", "fox", "r aee v"},
    {4, "SÄL", "seal", "s aee l"},        {4, "NÄT", "web", "n aee t"},
    {4, "TRÄD", "tree", "t r aee d"},     {4, "NÄSA", "nose", "n aee s a"},
    {5, "ÖGA", "eye", "oe g a"},          {5, "ÖRA", "ear", "oe r a"},
    {5, "LÖK", "onion", "l oe k"},        {5, "LÖV", "leaf", "l oe v"},
    {5, "SNÖ", "snow", "s n oe"},         {6, "APA", "monkey", "aa p a"},
    {6, "ORM", "snake", "o r m"},         {6, "OST", "cheese", "o s t"},
    {6, "ARM", "arm", "a r m"},           {7, "GRIS", "pig", "g r ii s"},
    {7, "FISK", "fish", "f i s k"},       {7, "HUND", "dog", "h u n d"},
    {7, "HAND", "hand", "h a n d"},       {8, "MÅNE", "moon", "m aaa n ae"},
    {8, "MYRA", "ant", "m yy r a"},       {8, "KAKA", "cookie", "k aa k a"},
    {8, "FLYG", "jet", "f l yy g"},       {9, "BANAN", "banana", "b a n aa n"},
    {9, "TOMAT", "tomato", "t o m aa t"}, {9, "MELON", "melon", "m ae l oo n"},
    {9, "KAMEL", "camel", "k a m e l"},
};

// Both kinds of English read this table and differ only in the sounds they pick. It must have as
// many rows as the Swedish one, 43, since the loader chooses between the two arrays in one
// expression, which needs equal types.
constexpr painting_row english_paintings[]{
    {0, "CAT", "cat", "c a t"},                  {0, "HAT", "hat", "h a t"},
    {0, "BAT", "bat", "b a t"},                  {0, "RAT", "rat", "r a t"},
    {1, "DOG", "dog", "d o g"},                  {1, "LOG", "log", "l o g"},
    {1, "FOX", "fox", "f o x"},                  {1, "BOX", "box", "b o x"},
    {2, "PIG", "pig", "p i g"},                  {2, "PIN", "pin", "p i n"},
    {2, "PEN", "pen", "p ae n"},                 {2, "PAN", "pan", "p a n"},
    {3, "BUS", "bus", "b u s"},                  {3, "BUG", "bug", "b u g"},
    {3, "SUN", "sun", "s u n"},                  {3, "NUT", "nut", "n u t"},
    {3, "CUP", "cup", "c u p"},                  {4, "BED", "bed", "b ae d"},
    {4, "HEN", "hen", "h ae n"},                 {4, "LEG", "leg", "l ae g"},
    {4, "WEB", "web", "w ae b"},                 {4, "JET", "jet", "j ae t"},
    {5, "CAP", "cap", "c a p"},                  {5, "CAN", "can", "c a n"},
    {5, "MAP", "map", "m a p"},                  {5, "VAN", "van", "v a n"},
    {5, "MAN", "man", "m a n"},                  {6, "TEN", "ten", "t ae n"},
    {6, "TENT", "tent", "t ae n t"},             {6, "NEST", "nest", "n ae s t"},
    {6, "VEST", "vest", "v ae s t"},             {7, "FROG", "frog", "f r o g"},
    {7, "FLAG", "flag", "f l a g"},              {7, "CRAB", "crab", "c r a b"},
    {7, "DRUM", "drum", "d r u m"},              {8, "CAR", "car", "c aa r", "c a4 r"},
    {8, "STAR", "star", "s t aa r", "s t a4 r"}, {8, "JAR", "jar", "j aa r", "j a4 r"},
    {8, "ARM", "arm", "aa r m", "a4 r m"},       {9, "MILK", "milk", "m i l c"},
    {9, "GIFT", "gift", "g i f t"},              {9, "LIPS", "lips", "l i p s"},
    {9, "SIX", "six", "s i x"},
};

constexpr memory_row swedish_memory_words[]{
    {"SOL", "sun", "s oo l"},          {"BIL", "car", "b ii l"},          {"MUS", "mouse", "m uu s"},
    {"KO", "cow", "k oo"},             {"BÅT", "boat", "b aaa t"},        {"ROS", "rose", "r oo s"},
    {"HUS", "house", "h uu s"},        {"APA", "monkey", "aa p a"},       {"OST", "cheese", "o s t"},
    {"TÅG", "train", "t aaa g"},       {"RÄV", "fox", "r aee v"},         {"BOK", "book", "b oo k"},
    {"BI", "bee", "b ii"},             {"ORM", "snake", "o r m"},         {"VAL", "whale", "v aa l"},
    {"GRIS", "pig", "g r ii s"},       {"FISK", "fish", "f i s k"},       {"HUND", "dog", "h u n d"},
    {"MÅNE", "moon", "m aaa n ae"},    {"BANAN", "banana", "b a n aa n"},
};

// Shares its sheet with the American list below. Positions 0 to 18 show the same picture in both,
// even where the word differs, as with TIN and CAN at 16. At position 19 the pictures part: CUP
// takes frame 19 there, so MUG names frame 20 here.
constexpr memory_row english_memory_words[]{
    {"CAT", "cat", "c a t"},      {"DOG", "dog", "d o g"},      {"SUN", "sun", "s u n"},
    {"BUS", "bus", "b u s"},      {"PIG", "pig", "p i g"},      {"BED", "bed", "b ae d"},
    {"HAT", "hat", "h a t"},      {"FOX", "fox", "f o x"},      {"HEN", "hen", "h ae n"},
    {"ANT", "ant", "a n t"},      {"MAP", "map", "m a p"},      {"WEB", "web", "w ae b"},
    {"FROG", "frog", "f r o g"},  {"CRAB", "crab", "c r a b"},  {"TENT", "tent", "t ae n t"},
    {"HAND", "hand", "h a n d"},  {"TIN", "can", "t i n"},      {"MUM", "mum", "m u m"},
    {"TAXI", "taxi", "t a x i"},  {"MUG", "mug", "m u g", 20},
};

constexpr memory_row us_memory_words[]{
    {"CAT", "cat", "c a t"},      {"DOG", "dog", "d o g"},      {"SUN", "sun", "s u n"},
    {"BUS", "bus", "b u s"},      {"PIG", "pig", "p i g"},      {"BED", "bed", "b ae d"},
    {"HAT", "hat", "h a t"},      {"FOX", "fox", "f o x"},      {"HEN", "hen", "h ae n"},
    {"ANT", "ant", "a n t"},      {"MAP", "map", "m a p"},      {"WEB", "web", "w ae b"},
    {"FROG", "frog", "f r o g"},  {"CRAB", "crab", "c r a b"},  {"TENT", "tent", "t ae n t"},
    {"HAND", "hand", "h a n d"},  {"CAN", "can", "c a n"},      {"MOM", "mum", "m o m"},
    {"CAB", "taxi", "c a b"},     {"CUP", "cup", "c u p"},
};

// One hiding place a line.
constexpr name_row swedish_names[]{
    {"IDA", "ii d a"},     {"EVA", "e v a"},      {"OLA", "oo l a"},
    {"LEO", "l e o"},      {"LEA", "l e a"},      {"LIV", "l ii v"},
    {"MIA", "m ii a"},     {"MOA", "m oo a"},     {"MAX", "m a x"},
    {"TIM", "t i m"},      {"SAM", "s a m"},      {"PIA", "p ii a"},
    {"ALI", "aa l i"},     {"AMI", "a m i"},      {"ÅSA", "aaa s a"},
    {"ÅKE", "aaa k ae"},   {"SIV", "s ii v"},     {"EMIL", "e m i l"},
    {"ELSA", "ae l s a"},  {"ELIS", "e l i s"},   {"ELIN", "e l i n"},
    {"NORA", "n oo r a"},  {"NOVA", "n oo v a"},  {"NILS", "n i l s"},
    {"SARA", "s aa r a"},  {"SAGA", "s aa g a"},  {"SVEN", "s v ae n"},
    {"TYRA", "t yy r a"},  {"RUNE", "r uu n ae"}, {"HÖK", "h oe k"},
};

// K is coded c here too, as in "KIM". Each line is one place, in step with the other two lists of
// names.
constexpr name_row english_names[]{
    {"TIM", "t i m"},     {"TOM", "t o m"},     {"SAM", "s a m"},
    {"BEN", "b ae n"},    {"BOB", "b o b"},     {"MEG", "m ae g"},
    {"KIM", "c i m"},     {"KIT", "c i t"},     {"KEN", "c ae n"},
    {"PAM", "p a m"},     {"PAT", "p a t"},     {"PIP", "p i p"},
    {"DAN", "d a n"},     {"DOT", "d o t"},     {"DEB", "d ae b"},
    {"JIM", "j i m"},     {"JAN", "j a n"},     {"JON", "j o n"},
    {"MAX", "m a x"},     {"REX", "r ae x"},    {"LIZ", "l i z"},
    {"TED", "t ae d"},    {"NED", "n ae d"},    {"SID", "s i d"},
    {"GUS", "g u s"},     {"RON", "r o n"},     {"VAL", "v a l"},
    {"FRED", "f r ae d"}, {"FRAN", "f r a n"},  {"STAN", "s t a n"},
};

constexpr name_row us_names[]{
    {"TIM", "t i m"},     {"TOM", "t o m"},     {"SAM", "s a m"},
    {"BEN", "b ae n"},    {"BUD", "b u d"},     {"MEG", "m ae g"},
    {"KIM", "c i m"},     {"KIP", "c i p"},     {"KEN", "c ae n"},
    {"PAM", "p a m"},     {"PAT", "p a t"},     {"PEG", "p ae g"},
    {"DAN", "d a n"},     {"DON", "d o n"},     {"DEB", "d ae b"},
    {"JIM", "j i m"},     {"JEN", "j ae n"},    {"JED", "j ae d"},
    {"MAX", "m a x"},     {"TEX", "t ae x"},    {"LIZ", "l i z"},
    {"TED", "t ae d"},    {"TAD", "t a d"},     {"HAL", "h a l"},
    {"GUS", "g u s"},     {"ROD", "r o d"},     {"VIC", "v i c"},
    {"BRAD", "b r a d"},  {"BRET", "b r ae t"}, {"GREG", "g r ae g"},
};
// clang-format on

template <class Choice>
const Choice& by_language(language spoken, const Choice& swedish, const Choice& english, const Choice& us_english)
{
    // All three choices must have one type, and for arrays the length is part of it. A memory list
    // or name list that gains a row alone stops the code from compiling. Any language that is
    // neither Swedish nor English gets the American choice.
    return spoken == language::swedish ? swedish : spoken == language::english ? english : us_english;
}

reading_word pictured_word(std::string_view word, std::string_view picture, std::string_view sounds, language spoken)
{
    // The picture matters only for finding the word's recording, and only in Swedish: "BÅT" with
    // picture "boat" plays snd_boat_se. The row's views are copied into a string for the word.
    return {std::string(word), word_recording(word, picture, spoken), letter_recordings(sounds, spoken)};
}

// Makes one card for each group, 0 to 9, all with the same sheet, so the group number is what
// tells them apart.
std::vector<word_group_card> group_cards(sprite sheet)
{
    std::vector<word_group_card> cards;
    for (int group = 0; group < group_count; ++group)
        cards.push_back({group, sheet});
    return cards;
}

std::vector<painting_word> paintings(language spoken)
{
    const bool swedish = spoken == language::swedish;
    std::vector<painting_word> words;
    // Picks the table by Swedish or not, while the sounds are picked for each row, as only they
    // differ between the two kinds of English.
    for (const painting_row& row : swedish ? swedish_paintings : english_paintings) {
        const std::string_view sounds = spoken == language::us_english ? row.us_sounds : row.sounds;
        // The size is read before the row is added, so the frame is the row's position: 0 for the
        // first and 42 for the last.
        words.push_back({pictured_word(row.word, row.picture, sounds, spoken),
                         swedish ? spr_artgal_tall_se : spr_artgal_tall_en, int(words.size()), row.group});
    }
    return words;
}

std::vector<memo_word> memory_words(language spoken)
{
    const sprite sheet = spoken == language::swedish ? spr_memory_cards_se : spr_memory_cards_en;
    std::vector<memo_word> words;
    // A negative frame means the row's position, counted before the row is added. MUG sits at 19
    // but keeps its own 20.
    for (const memory_row& row : by_language(spoken, swedish_memory_words, english_memory_words, us_memory_words))
        words.push_back({pictured_word(row.word, row.picture, row.sounds, spoken), sheet,
                         row.frame < 0 ? int(words.size()) : row.frame});
    return words;
}

std::vector<mist_name_word> doll_names(language spoken)
{
    std::vector<mist_name_word> names;
    for (const name_row& row : by_language(spoken, swedish_names, english_names, us_names)) {
        // Built without the picture helper, since a name has no picture and its recording has a
        // prefix of its own.
        const reading_word name{std::string(row.name), name_recording(row.name, spoken),
                                letter_recordings(row.sounds, spoken)};
        // Whole-number division puts three names in a row at each place: positions 0 to 2 give 0,
        // 3 to 5 give 1, and 29 gives 9.
        names.push_back({name, int(names.size()) / names_per_place});
    }
    return names;
}

reading_lists load_all_reading_words(language spoken)
{
    // Named initialisers have to follow the order in which the struct declares its members.
    return {.groups = group_cards(spoken == language::swedish ? spr_artgal_tall_unlock_se : spr_artgal_tall_unlock_en),
            .paintings = paintings(spoken),
            .memory_words = memory_words(spoken),
            .places = group_cards(spr_mw_unlockable_places),
            .names = doll_names(spoken)};
}

template <class Word>
std::vector<const Word*> members_of(int word_group, const std::vector<Word>& words)
{
    // Keeps the table's order, and stays empty for a group that no word has. The pointers lead
    // into the given vector, so they hold only while it lives and is not changed.
    std::vector<const Word*> members;
    for (const Word& word : words)
        if (word.word_group == word_group)
            members.push_back(&word);
    return members;
}

} // namespace

std::vector<const painting_word*> reading_lists::paintings_of(int word_group) const
{
    // Groups differ in size: Swedish group 0 has four paintings and group 3 has five.
    return members_of(word_group, paintings);
}

std::vector<const mist_name_word*> reading_lists::names_of(int word_group) const
{
    // Gives three names for each place from 0 to 9.
    return members_of(word_group, names);
}

const reading_lists& rd_words(language spoken)
{
    // The first call, for whichever language, builds the lists of all three and looks up all their
    // recordings. They are constant and live until the program ends, so pointers from the group
    // queries on them can be kept.
    return built_once<load_all_reading_words>(spoken);
}

} // namespace brindlecart
