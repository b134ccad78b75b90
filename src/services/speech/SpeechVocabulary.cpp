/*
 * Keeps one fixed word list that SpeechToText hands to the recogniser, along with the expected
 * word, at the start of each recording.
 */
#include "services/speech/SpeechVocabulary.h"

namespace mibble::services {

// Returns a reference to the shared list, not a copy, so calling it for every recording costs
// nothing after the first time.
const std::vector<std::string>& SpeechVocabulary()
{
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // callers. Entries are lower case, and one entry may hold several words, such as "falling
    // star". Forms are listed separately: "bird" and "birds" are two entries.
    static const std::vector<std::string> words = {
        // animals
        "cat", "dog", "cow", "pig", "horse", "sheep", "goat", "duck", "hen", "chicken", "rabbit", "mouse", "frog",
        "fish", "bird", "owl", "bear", "lion", "tiger", "monkey", "elephant", "giraffe", "zebra", "snake", "turtle",
        "camel", "donkey", "fox", "wolf", "bee", "butterfly", "penguin",
        // fruits and vegetables
        "apple", "banana", "orange", "pear", "grapes", "lemon", "cherry", "strawberry", "watermelon", "pineapple",
        "carrot", "potato", "tomato", "cucumber", "onion", "pepper", "broccoli", "corn", "peas", "mushroom",
        "olive", "cheese", "bacon", "salami", "anchovy", "oregano", "pepperoni",
        // house
        "house", "door", "window", "table", "chair", "bed", "lamp", "cup", "spoon", "plate", "bath", "clock",
        "ball", "book", "car", "train", "bicycle", "umbrella", "flower", "tree", "grass", "road", "bridge", "well",
        "hat", "coat", "shoe", "shorts", "skirt", "tie", "bow", "stick", "spectacles", "sunglasses", "earring",
        // the body
        "eye", "eyebrow", "ear", "nose", "mouth", "hair", "moustache",
        // people and professions
        "boy", "girl", "man", "woman", "doctor", "teacher", "farmer", "cook", "pilot", "police", "nurse",
        "firefighter", "builder", "astronaut", "cyclist",
        // far away
        "moon", "star", "falling star", "sun", "earth", "planet", "rocket", "satellite", "alien", "monster",
        "hotel", "radar", "sign", "ufo", "moon walker", "pyramid", "sphinx", "oasis", "palm tree", "arch", "column",
        "cart", "birds",
    };
    return words;
}

} // namespace mibble::services
