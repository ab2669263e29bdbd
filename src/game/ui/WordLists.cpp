// The chat filter's word lists. Whole words are those that also occur inside harmless words.
#include "game/ui/WordFilter.h"

namespace velmora::word_lists {

// Matched anywhere inside a word, so a stem also covers its longer forms: "porn" catches "porno".
// Spellings with symbols need their own entries, since "sh!t" does not contain "shit".
const std::vector<std::string_view> kParts = {
    "fuck", "shit",  "cunt",  "bitch", "whore", "slut",  "penis", "pussy", "wank",  "twat",  "jizz",  "dildo",
    "fcuk", "phuck", "skank", "boner", "porn",  "nigg",  "fagg",  "titty", "boobs", "horny", "nudes", "f*ck",
    "f#ck", "fu*k",  "sh!t",  "sh*t",  "$hit",  "b!tch", "bi+ch", "c*nt",  "p*ssy", "d!ck",
};

// Only an exact match counts, so a plural needs its own entry: "tit" does not cover "tits".
const std::vector<std::string_view> kWholeWords = {
    "ass",     "asses",   "arse",  "anal",   "anus",  "cum",  "cock",  "cocks",  "dick",  "dicks", "fag",   "fags",
    "hoe",     "hoes",    "homo",  "tit",    "tits",  "sex",  "sexy",  "nude",   "crap",  "piss",  "butt",  "bum",
    "balls",   "nuts",    "prick", "pricks", "screw", "suck", "sucks", "sucker", "loser", "idiot", "moron", "stupid",
    "dumb",    "dumbass", "jerk",  "jerks",  "noob",  "twit", "scum",  "pig",    "ugly",  "freak", "creep", "perv",
    "pervert", "boob",    "knob",  "wtf",    "stfu",  "gtfo", "kys",   "retard",
};

// With blanks and symbols gone, neighbouring words run together, so a short entry here can match
// across a word boundary.
const std::vector<std::string_view> kAnySpelling = {
    "nigger", "nigga", "faggot", "chink", "kike", "wetback", "tranny", "beaner", "raghead", "dyke", "gook",
};

}  // namespace velmora::word_lists
