/*
 * Checks how drawn points become a Gesture, how such gestures are compared, and how they are read
 * from XML. A Gesture reduces its points to a cloud of 32 positions that no longer depends on size
 * or place. Classify compares that cloud with the clouds of the templates, and ParseGesture ends
 * in the same kind of object.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/gesture/gesture_file.h"
#include "engine/gesture/point_cloud_recognizer.h"
#include "support/matchers.h"

namespace {

using PointCloudRecognizer::Classify;

Gesture Drawn(const std::vector<Vec2>& positions, const std::string& name = "") {
    std::vector<GesturePoint> points;
    points.reserve(positions.size());
    for (const Vec2 position : positions) points.push_back({position});
    return Gesture(points, name);
}

TEST(GestureTest, IsScaledThenCentredOnTheDrawnPointsThenResampled) {
    // Scaling by the width of 8 gives x = 0, 0, 0, 1, whose mean is 0.25. Centring after
    // resampling would subtract 0.5 instead, so the repeated point reveals the order of the steps.
    const Gesture gesture = Drawn({{10, 5}, {10, 5}, {10, 5}, {18, 5}});
    ASSERT_EQ(gesture.Cloud().size(), 32);
    for (int i = 0; i < 32; ++i) {
        EXPECT_THAT(gesture.Cloud()[i], IsNear(Vec2(static_cast<float>(i) / 31 - 0.25f, 0), 1e-5f));
    }
}

TEST(GestureTest, MatchesWhateverTheSizePlaceAndDirection) {
    const std::vector templates{Drawn({{0, 0}, {1, 0}}, "line"), Drawn({{0, 0}, {1, 2}, {2, 0}}, "peak"),
                                Drawn({{0, 0}, {1, 2}, {2, 0}}, "twin")};
    // Ten times the size, elsewhere, and drawn from right to left. Two templates fit equally well,
    // and the first in the list wins.
    const GestureMatch match = Classify(Drawn({{70, -9}, {60, 11}, {50, -9}}), templates);
    EXPECT_EQ(match.name, "peak");
    EXPECT_NEAR(match.score, 1, 1e-5);
}

TEST(GestureTest, TheScoreFallsWithTheWeightedSquaredDistance) {
    // A dot beside the line takes no ink, but it moves the centroid, and so the line, by 0.1.
    const std::vector<GesturePoint> beside{{{0.5f, 0.3f}, 0}, {{0, 0}, 1}, {{1, 0}, 1}};
    const std::vector<GesturePoint> upon{{{0.5f, 0}, 0}, {{0, 0}, 1}, {{1, 0}, 1}};
    // 32 weights that fall evenly from 1 to 1/32 add up to 32 - 496/32 = 16.5.
    const float sumOfWeights = 16.5f;
    const float distance = sumOfWeights * 0.1f * 0.1f;
    const std::vector templates{Gesture(upon, "line")};
    EXPECT_NEAR(Classify(Gesture(beside), templates).score, 1 - distance / 2, 0.01);
}

TEST(GestureTest, ScoresNothingWithoutAShapeOrANamedTemplate) {
    const Gesture line = Drawn({{0, 0}, {1, 0}}, "line");
    const Gesture dot = Drawn({{3, 3}, {3, 3}, {3, 3}}, "dot");
    EXPECT_EQ(Classify(dot, std::vector{line, dot}).score, 0);
    EXPECT_EQ(Classify(Drawn({}), std::vector{line}).score, 0);
    EXPECT_EQ(Classify(line, {}).score, 0);
    // The unnamed template fits as well as the named one after it, and the result is still 0
    // rather than a match with the later one.
    EXPECT_EQ(Classify(line, std::vector{Drawn({{0, 0}, {1, 0}}), line}).score, 0);
    // These diagonals cross, so their distance is well above 2, where 1 - distance / 2 would be
    // negative; the score stops at 0.
    EXPECT_EQ(Classify(Drawn({{0, 0}, {1, 1}}), std::vector{Drawn({{0, 1}, {1, 0}}, "across")}).score, 0);
}

TEST(GestureFileTest, ReadsStrokesInDocumentOrderAndLeavesTheGapsBetweenThem) {
    const Gesture gesture = ParseGesture(R"(<?xml version="1.0" encoding="utf-8" standalone="yes"?>
        <Gesture Name = "overruled">
            <Point X = "-0.5" Y = "0" T = "0" Pressure = "0" /> <Point X = " +1.5 " Y = "0" />
            <Note><Gesture Name = "two_bars~old~3" /><Stroke /></Note>
            <Point X = "-0.5" Y = "1e0" /> <Point X = "1.5" Y = "1" />
        </Gesture>)");
    // The innermost Gesture element gives the name. Underscores become spaces, and the text from
    // the last tilde on is cut off.
    EXPECT_EQ(gesture.Name(), "two bars~old");
    ASSERT_EQ(gesture.Cloud().size(), 32);
    // The bars are equally long and get 16 points each; a filled gap would put heights between the
    // two. The width of 2 scales y to 0 and 0.5, and centring makes that -0.25 and 0.25.
    for (int i = 0; i < 32; ++i) EXPECT_FLOAT_EQ(gesture.Cloud()[i].y, i < 16 ? -0.25f : 0.25f);
    EXPECT_EQ(ParseGesture(R"(<Gesture Name="~1"/>)").Name(), "");
}

TEST(GestureFileTest, RefusesWhatItCannotRead) {
    for (const char* xml : {
             "",
             R"(<Gesture Name="a"><Stroke></Gesture>)",
             R"(<Gesture><Point X="1" Y="1"/></Gesture>)",
             R"(<Gesture Name="a"><Point X="1"/></Gesture>)",
             R"(<Gesture Name="a"><Point X="1,5" Y="1"/></Gesture>)",
             R"(<Gesture Name="a"><Point X="nan" Y="1"/></Gesture>)",
             R"(<Gesture Name="a"><Point X="1e99" Y="1"/></Gesture>)",
         }) {
        EXPECT_THROW(ParseGesture(xml), Error) << xml;
    }
}

}  // namespace
