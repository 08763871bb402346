/*
 * Decides whether a person may pick an answer, and builds the content the window shows before any
 * file is loaded.
 */
#include "engine/questionnaire.h"

namespace quillane {

bool Questionnaire::choosable(int slot, int k) const {
    // Both bounds are checked before ans is indexed, so a slot outside 0 to 10 or an answer
    // outside the first eight is refused without touching any list.
    if (slot < 0 || slot >= kQuestions || k < 0 || k >= kShownAnswers) return false;
    // An answer whose text is empty is refused even when it lies within the first eight.
    return !ans[static_cast<size_t>(slot)].item(k).empty();
}

Questionnaire builtinQuestionnaire() {
    Questionnaire q;
    // Fills the eleven slots in order, 0 to 10; title, List2 and List stay empty.
    q.qu = {
        "What is your problem?",
        "What do you think about your life?",
        "Do you think you are doing the right things?",
        "Do you want to start doing other things?",
        "Where do you want to live?",
        "Do you love someone?",
        "Define how are you feeling today?",
        "What are you looking in your life?",
        "Are you?",
        "Can you find peace?",
        "How can you find that peace?",
    };
    // No list here holds more than six answers, so every built-in answer falls within the eight a
    // person can choose.
    q.ans = {
        ItemList{"Drugs", "Alcohol", "Migrane"},
        ItemList{"Sucks", "Bad", "Ok", "More than fine", "Good", "Great"},
        ItemList{"No", "Don't know", "Maybe", "Yes"},
        ItemList{"No", "Maybe", "Yes"},
        ItemList{"Middle east", "Usa", "Europe", "Africa", "Elsewhere"},
        ItemList{"Everyone", "Only my family", "Only my friends", "Only myself", "No one"},
        ItemList{"Sucks", "Bad", "Ok", "More than fine", "Good", "Great"},
        ItemList{"To find My soulmate", "To be rich", "Nothing", "Something else"},
        ItemList{"Single", "Married", "Devorsed", "Involved"},
        ItemList{"Only in my house", "In the streets", "In my work", "Elsewhere"},
        ItemList{"1", "2", "3"},
    };
    return q;
}

}  // namespace quillane
