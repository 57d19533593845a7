/*
 * Types each of the home character's phrases into its speech bubble in one interface language at a
 * time and measures the drawn pixels. The text is found as the difference between a frame with the
 * label and one without it, and roomAround() walks from the bubble's middle column out to the
 * outline to get the free space. wrappedLines() recovers the label's line breaks, so that each
 * line can be drawn alone and compared with the next. Each check is repeated at four moments of
 * the typing, because the text wraps differently as it grows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/app/Constants.h"
#include "game/app/StringUtils.h"
#include "game/app/TextFormat.h"
#include "game/home/CharacterNode.h"
#include "game/home/CharacterPhrase.h"
#include "game/words/LanguageManager.h"
#include "tests/game/home/HomeTest.h"
#include "tests/game/support/LevelPicturesTest.h"
#include "tests/game/support/OffscreenPictures.h"

namespace {

// Everything the home character says, in each interface language, drawn by the real renderer.
class HomeSpeechPicturesTest : public game_testing::LanguagePicturesTest<home_testing::HomeSceneTest> {
  protected:
    // Idle keys come from CharacterNode, so a phrase added there is tested without a change here;
    // the other keys are listed by hand and need adding when the character gains one.
    std::vector<CharacterPhrase> phrases() const {
        std::vector<CharacterPhrase> all;
        for (const std::string& key : CharacterNode::idlePhraseKeys())
            all.push_back(localizedPhrase(key));
        for (const char* key : {"HOME_CHARACTER_SAY_EXERCISES_COMPLETED", "HOME_CHARACTER_SAY_NEED_EXERCISES",
                                "HOME_CHARACTER_CLOUD_SAVE_ANDROID"})
            all.push_back(localizedPhrase(key));
        // This phrase takes a name, so its text is formatted here instead of coming from
        // localizedPhrase(). The key stays with it because it names the kept screenshot.
        const std::string hello = "HOME_CHARACTER_HELLO_PHRASE";
        all.push_back({hello, formatText(LanguageManager::getString(hello), {"Alexandra"})});
        return all;
    }
};

// How the bubble holds its text, in pixels: the least room between the text and the outline beside, above
// and below it.
struct BubbleRoom {
    // Starts far above any measured distance so that the first row with text replaces it. With no
    // text at all it keeps this value, while top and bottom stay 0.
    int side = 1 << 20;
    int top = 0, bottom = 0;
};

// The outline is the bubble's dark ink; the inside is white.
bool isOutline(engine::Color4B colour) {
    // Compares the sum of the three channels and ignores alpha: a grey of 90 per channel gives 270
    // and counts as ink, one of 110 gives 330 and does not.
    return colour.r + colour.g + colour.b < 300;
}

// The text mask is row by row with one flag per pixel, so it must have the size of the bubble
// picture. That picture must be the one without the text, or dark letters would be taken for the
// outline. The middle column has to lie inside the bubble, since the walks start there.
BubbleRoom roomAround(const std::vector<bool>& text, const engine::Image& bubble, int middleColumn) {
    const auto outlineAt = [&](int column, int row) {
        return isOutline(game_testing::framePixel(bubble, static_cast<size_t>(row) * bubble.width + column));
    };
    BubbleRoom room;
    int firstRow = -1, lastRow = -1;
    for (int row = 0; row < bubble.height; ++row) {
        // An empty row keeps right at -1, which marks it as having no text.
        int left = bubble.width, right = -1;
        for (int column = 0; column < bubble.width; ++column) {
            if (text[static_cast<size_t>(row) * bubble.width + column]) {
                left = std::min(left, column);
                right = std::max(right, column);
            }
        }
        // Rows between the lines of text have no side margin to measure.
        if (right < 0)
            continue;
        if (firstRow < 0)
            firstRow = row;
        lastRow = row;
        // Both walks go outwards from the middle, so they stop at the inner edge of the outline,
        // or at the picture's edge when there is none.
        int outlineLeft = middleColumn, outlineRight = middleColumn;
        while (outlineLeft > 0 && !outlineAt(outlineLeft, row))
            --outlineLeft;
        while (outlineRight < bubble.width - 1 && !outlineAt(outlineRight, row))
            ++outlineRight;
        // Counts only the free pixels between the two: with the outline at columns 100 and 300 and
        // text from 110 to 285, the sides have 9 and 14, and 9 is kept.
        room.side = std::min({room.side, left - outlineLeft - 1, outlineRight - right - 1});
    }
    if (firstRow < 0)
        return room;
    // The height is measured along the middle column alone, starting from the outermost rows of
    // text.
    int outlineTop = firstRow, outlineBottom = lastRow;
    while (outlineTop > 0 && !outlineAt(middleColumn, outlineTop))
        --outlineTop;
    while (outlineBottom < bubble.height - 1 && !outlineAt(middleColumn, outlineBottom))
        ++outlineBottom;
    room.top = firstRow - outlineTop - 1;
    room.bottom = outlineBottom - lastRow - 1;
    return room;
}

// The label's text as it wraps it, line by line: a word after which the line count grows begins a line.
std::vector<std::string> wrappedLines(engine::Label* label) {
    // The label itself does the measuring and is overwritten with growing prefixes, so its text is
    // saved here and put back at the end.
    const std::string text = label->getString();
    std::vector<std::string> lines;
    std::string prefix;
    size_t count = 0;
    size_t start = 0;
    while (start < text.size()) {
        // The last word has no space after it; the clamp turns the failed search into the end of
        // the text, and start then passes the end and stops the loop.
        const size_t space = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, space - start);
        prefix += (prefix.empty() ? "" : " ") + word;
        label->setString(prefix);
        // For "Hi there you" wrapped before "you" the counts run 1, 1, 2, giving "Hi there" and
        // "you". The first word opens a line whatever the count.
        if (label->getStringNumLines() > count || lines.empty()) {
            count = label->getStringNumLines();
            lines.push_back(word);
        } else {
            lines.back() += " " + word;
        }
        start = space + 1;
    }
    label->setString(text);
    return lines;
}

TEST_P(HomeSpeechPicturesTest, EveryPhraseKeepsAMarginInsideTheBubbleAndItsLinesApart) {
    // Must come before the home screen opens, or a tip or the daily bonus could cover the bubble.
    quietArrivals();
    openHome();
    CharacterNode* character = home_->getCharacter();
    engine::Label* label = character->getSayLabel();
    const engine::Vec2 bubble = character->convertToWorldSpace(character->getSayNode()->getPosition());
    // Frames have two pixels to a point, hence the doubling here and in the margins below.
    const int middleColumn = static_cast<int>(bubble.x * 2);
    for (const CharacterPhrase& phrase : phrases()) {
        SCOPED_TRACE(phrase.text);
        character->skipAllActions();
        character->say(phrase);
        // Counted with the same function as the label's text in the typing loop, so the two
        // lengths are comparable. A length of 20 is checked at 6, 10, 15 and 20.
        const size_t length = stringSplitOnSymbols(phrase.text).size();
        // A few moments while it is typed, then the whole text.
        for (size_t typed : {length / 3, length / 2, length * 3 / 4, length}) {
            // A character every 0.05 s.
            while (stringSplitOnSymbols(label->getString()).size() < typed)
                step(0.05f);
            ASSERT_TRUE(character->getSayNode()->isVisible());
            SCOPED_TRACE(label->getString());
            const engine::Image with = drawnFrame();
            if (typed == length) {
                game_testing::keepFrame(
                    *gl_, QM_SCREENSHOT_DEFAULT_DIR,
                    "home_speech_" + phrase.key + "_" + languageCode(GetParam()) + ".png");
            }
            // Nothing but the label changes between the two frames and no time is stepped, so the
            // pixels that differ are the text.
            label->setVisible(false);
            const engine::Image without = drawnFrame();
            label->setVisible(true);
            const BubbleRoom room =
                roomAround(game_testing::changedPixels(with, without), without, middleColumn);
            EXPECT_GE(room.side, 2 * POS::BORDER_OFFSET) << "pixels between the text and the outline";
            EXPECT_GE(room.top, 2 * POS::BORDER_OFFSET) << "pixels above the text";
            EXPECT_GE(room.bottom, 2 * POS::BORDER_OFFSET) << "pixels below the text";

            // Each line drawn alone where it stands, the others left empty, against the next one.
            const std::string text = label->getString();
            const std::vector<std::string> lines = wrappedLines(label);
            std::vector<std::vector<bool>> drawn;
            // Empty lines hold the places of the others: the second of three lines is set as a
            // line break, the line, and another line break, which keeps it at its own height.
            for (size_t k = 0; k < lines.size(); ++k) {
                std::string only;
                for (size_t other = 0; other < lines.size(); ++other)
                    only += (other ? "\n" : "") + (other == k ? lines[k] : std::string());
                label->setString(only);
                // If a line wrapped again or an empty one were dropped, the line would not stand
                // where it does in the full text.
                ASSERT_EQ(label->getStringNumLines(), lines.size());
                drawn.push_back(game_testing::changedPixels(drawnFrame(), without));
            }
            // The typing loop reads the label's length, so the full text has to return before the
            // next moment.
            label->setString(text);
            // Compares neighbours only; a text of one line has no pair to check.
            for (size_t k = 1; k < drawn.size(); ++k)
                EXPECT_GE(game_testing::verticalGap(drawn[k - 1], drawn[k], with.width), 2)
                    << "pixels between line " << k << " and the accents below it";
        }
    }
}

// Runs the test once per language of the app, with the language as the parameter that also ends
// the screenshot's name.
INSTANTIATE_TEST_SUITE_P(Languages, HomeSpeechPicturesTest,
                         testing::ValuesIn(languageAllValues(LanguagePart::app)),
                         game_testing::languageCaseName);

}  // namespace
