/*
 * Checks that preferences keep their types on the way through JSON text, and that a getter of
 * another type returns its default.
 */
#include "framework/util/VexaPlayerPrefs.h"

#include <gtest/gtest.h>

using Prefs = VexaPlayerPrefs;

TEST(VexaPlayerPrefs, ValuesKeepTheirTypeThroughJsonAndAreNeverConverted) {
    Prefs::SetInt("int", -3);
    Prefs::SetFloat("float", 3);
    Prefs::SetString("text", "3");
    const std::string json = Prefs::ToJson();
    Prefs::Clear();
    EXPECT_EQ(Prefs::ToJson(), "{}");

    Prefs::Serialize(json);
    // A load that throws must leave the values of the last good load in place.
    EXPECT_ANY_THROW(Prefs::Serialize("{broken"));
    EXPECT_ANY_THROW(Prefs::Serialize("[1]"));
    EXPECT_EQ(Prefs::GetInt("int"), -3);
    EXPECT_EQ(Prefs::GetFloat("float"), 3);
    EXPECT_EQ(Prefs::GetString("text"), "3");
    EXPECT_EQ(Prefs::GetFloat("int", 9), 9);
    EXPECT_EQ(Prefs::GetInt("float", 9), 9);
    EXPECT_EQ(Prefs::GetString("int", "none"), "none");

    // 2147483648 is one above the largest 32-bit int, so the key exists but both number getters
    // return 9.
    Prefs::Serialize(R"({"big": 2147483648})");
    EXPECT_TRUE(Prefs::HasKey("big"));
    EXPECT_FALSE(Prefs::HasKey("int"));
    EXPECT_EQ(Prefs::GetInt("big", 9), 9);
    EXPECT_EQ(Prefs::GetFloat("big", 9), 9);
}
