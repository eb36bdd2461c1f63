// The speed dial's "Character Damage Card" asks for the rating, then opens the card over the page.
#include "app/card_wiring.h"

#include <gtest/gtest.h>

#include "card/card_dialog.h"
#include "mainpage/page_fixture.h"
#include "support/fake_services.h"

using namespace vc;

TEST(CardWiring, TheSpeedDialOpensTheCardOnceTheRatingIsIn) {
  MemoryPreferences prefs;
  FakeServices fake(prefs);  // outlives the page's dialogs, which free their textures through it
  PageRig rig(prefs);
  fake.settings.ratingServiceUrl = "http://rate.test";
  fake.http.setHandler([](const HttpRequest&) { return HttpResponse{404, "", ""}; });
  CardWiring wiring(rig.h.ui(), rig.state, rig.page->hooks(), fake.services);
  ASSERT_TRUE(rig.click("Speed dial##dial"));
  ASSERT_TRUE(rig.click("Character Damage Card"));
  EXPECT_TRUE(rig.h.ui().dialogs().empty());
  ASSERT_EQ(fake.http.requests().size(), 1u);
  fake.http.poll();
  rig.h.frame();
  ASSERT_EQ(rig.h.ui().dialogs().size(), 1u);
  EXPECT_NE(dynamic_cast<CardDialog*>(rig.h.ui().dialogs().top()), nullptr);
  EXPECT_EQ(rig.state.ratingresult, "-");
  EXPECT_EQ(rig.state.allpt, "0");
}
