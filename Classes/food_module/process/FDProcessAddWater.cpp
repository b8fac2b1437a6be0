/*
 * Fills a bowl, slides it in and leaves the drag, the tipping and the timing to the pour base
 * class, for which it supplies the stream and its sound. The bowl is a node made of several
 * pictures, so it is added to the content layer directly and not through addContainer().
 */
#include "food_module/process/FDProcessAddWater.h"

#include "food_module/Kitchen.h"
#include "food_module/node/FDNodeBowl.h"

namespace lantern {
namespace {

constexpr std::string_view pourSound = "fourtunecookie_water_pour";
constexpr double pourAngle = -70;
constexpr Vec2 lipInset{30, 0};

} // namespace

Ref<FDProcessAddWater> FDProcessAddWater::create()
{
    return make<FDProcessAddWater>();
}

FDProcessAddWater::~FDProcessAddWater()
{
    sounds().stopLoopEffectWithKey(pourSound);
}

void FDProcessAddWater::readKeys(ProcessPlist& plist)
{
    bowlTopFile_ = plist.file("bowlTopFile");
    bowlBottomFile_ = plist.fileOrEmpty("bowlBottomFile");
    bowlWaterFile_ = plist.file("bowlWaterFile");
    bowlPosition_ = plist.place("bowlPosition");
    flowFrames_ = plist.frames("flowFormat");
}

void FDProcessAddWater::bringIn()
{
    auto* bowl = scene().addChildToContentLayer(FDNodeBowl::create(bowlTopFile_, bowlBottomFile_), containerZ);
    bowl->addContent(bowlWaterFile_, "water", 2);
    FDActionHelper::moveInToScene(bowl, bowlPosition_, side(), [this, bowl] { awaitPour(bowl, pourAngle); });
}

Node* FDProcessAddWater::startFlow(Node& container)
{
    sounds().playLoopEffectWithKey(pourSound);
    // Measured from the bowl's centre: for a bowl of 300 by 160 the corner is {-150, 80} and the
    // inset makes it {-120, 80}. createFlow() gets the bowl along with the point, as the point is
    // in the bowl's own frame.
    const Vec2 lip = container.contentSize().at({-0.5, 0.5}) + lipInset;
    const auto flow = fdUtils::createFlow(flowFrames_.format, flowFrames_.begin, flowFrames_.end, &container, lip);
    flow->setName("___waterFlow");
    // Handed back so that the base class can remove it when the pour time is up. Its order of 3
    // puts it behind the bowl, which has 5.
    return scene().addChildToContentLayer(flow, contentZ);
}

void FDProcessAddWater::stopSound()
{
    sounds().stopLoopEffectWithKey(pourSound);
}

} // namespace lantern
