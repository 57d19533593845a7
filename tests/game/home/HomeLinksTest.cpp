/*
 * Checks how mail and store links are built from configured addresses and how they are opened. A
 * launcher installed on the shared Device records each link and returns the result the test has
 * chosen, so nothing leaves the process.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "game/home/HomeLinks.h"

namespace {

// Links are opened by a recording launcher that answers as told.
class HomeLinksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Device::instance().setLauncher([this](const std::vector<std::string>& arguments) {
            // The link is taken as the last argument of the launch command.
            opened.push_back(arguments.back());
            return opens;
        });
    }
    // The launcher captures this fixture, which is destroyed after the test while the Device
    // instance lives on, so it must be taken out.
    void TearDown() override { engine::Device::instance().setLauncher(nullptr); }

    std::vector<std::string> opened;
    bool opens = true;
};

TEST_F(HomeLinksTest, AnUnsetAddressGivesNoLinkAndOpensNothing) {
    EXPECT_EQ(homeLinkFeedbackMail(""), "");
    EXPECT_EQ(homeLinkStoreApp(""), "");
    EXPECT_EQ(homeLinkStoreWeb(""), "");
    // An empty link is refused before the launcher is reached; opens is true here, so a launch
    // would have returned true.
    EXPECT_FALSE(homeLinkOpen(homeLinkFeedbackMail("")));
    EXPECT_FALSE(homeLinkOpenStorePage(""));
    EXPECT_TRUE(opened.empty());
}

TEST_F(HomeLinksTest, SetAddressesAreWrittenIntoTheirLinks) {
    EXPECT_EQ(homeLinkFeedbackMail("help@example.org"), "mailto://help@example.org?subject=Error");
    EXPECT_EQ(homeLinkFeedbackMail("odd%s%n@example.org"), "mailto://odd%s%n@example.org?subject=Error")
        << "an address is text, never a format";
    EXPECT_TRUE(homeLinkOpen(homeLinkFeedbackMail("help@example.org")));
    EXPECT_EQ(opened, std::vector<std::string>{"mailto://help@example.org?subject=Error"});
}

TEST_F(HomeLinksTest, TheStoreWebPageStandsInWhenTheAppPageDoesNotOpen) {
    EXPECT_TRUE(homeLinkOpenStorePage("org.example.game"));
    // The app page opened, so the web page is not tried.
    EXPECT_EQ(opened, std::vector<std::string>{homeLinkStoreApp("org.example.game")});

    opened.clear();
    opens = false;
    // With both launches failing, the two links are tried in order, app then web, and the result
    // is false.
    EXPECT_FALSE(homeLinkOpenStorePage("org.example.game"));
    EXPECT_EQ(opened, (std::vector<std::string>{homeLinkStoreApp("org.example.game"),
                                                homeLinkStoreWeb("org.example.game")}));
}

}  // namespace
