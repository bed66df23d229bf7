/*
 * Builds a screen for choosing the wheels that suit each paint, for setting special marks and
 * default prices, and for saving all this to the car files. AuthoringScene fills a
 * CustomizationManager with fresh tables, gives the menu its buttons, previews and wheel lists,
 * and adds a row of actions. The actions work on those tables, while the wheels of each paint are
 * kept in CustomizationSetup; SAVE hands both to WriteCarFiles.
 */
#include "content/garage/authoring_scene.h"

#include "content/garage/car_files.h"
#include "content/garage/car_picture.h"
#include "content/garage/car_tables.h"
#include "content/kit/kit.h"
#include "content/kit/sorting.h"
#include "engine/core/error.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "foundation/scene_names.h"
#include "meta/customization/customization_manager.h"
#include "meta/customization/customization_setup.h"
#include "meta/customization/editor_customization_menu.h"

namespace zentrail {
namespace {

using Menu = EditorCustomizationMenu;

/// No track can have this build index.
constexpr int kBuildIndex = -1;

void WheelTile(Object& root) {
    auto& tile = root.Add<EditorCustomizationWheelItem>();
    kit::Edit(root).Size(116, 116).OnClick(tile, &EditorCustomizationWheelItem::OnClick);
    tile.image = kit::Icon(root, Sprite(), {}).Fill();
    auto& hover = root.Add<PointerEvents>();
    hover.on_enter.Add(tile, &EditorCustomizationWheelItem::OnPointerEnter);
    hover.on_exit.Add(tile, &EditorCustomizationWheelItem::OnPointerExit);
}

// Returns the scrolling content rather than the panel, because that is what the menu's content
// fields take.
Object& WheelList(kit::Parent column, std::string title) {
    auto panel = kit::Panel(column, {880, 348});
    kit::Label(panel, std::move(title), 34).At(kit::kTopLeft, {28, -10}).Width(600);
    return *kit::ScrollList(panel, 6, 12).Fill({12, 52, 4, 8})->content;
}

// Returns the icon inside the panel. To react to clicks on the whole panel, go through the icon's
// parent, as Cars does.
kit::Widget<Image> PictureButton(kit::Parent row, std::string name) {
    return kit::Icon(kit::Panel(row, {150, 120}).Named(std::move(name)), Sprite(), {}).Fill(12);
}

// The table must be in catalogue order, because `id` counts along with it and CarPicture takes
// that number as a catalogue index. A car needs at least one paint, since the first is the picture
// on its button.
void Cars(kit::Parent root, Menu& menu, const std::vector<CarData>& cars) {
    auto strip = kit::ScrollStrip(root, 12).AlongTop(152, 12, 16);
    auto stage = kit::Panel(root, {960, 576}, theme::kRaised).At(kit::kCenter, {-448, 76});
    auto paints = kit::Row(root, 12).At(kit::kCenter, {-448, -284});
    for (int id = 0; const CarData& car : cars) {
        auto picture = PictureButton(strip->content, car.displayName);
        picture->sprite = car.bodies.front().paint;
        kit::Edit(*picture.object().Parent()).OnClick(menu, &Menu::SelectCar, Ref<Image>(*picture));
        menu.previews.emplace_back(*CarPicture(stage, id++, {840, 480}));

        // The cars share one row of paint buttons, which grows to the largest number of paints:
        // cars with 3, 5 and 4 paints add 3, 2 and 0 buttons.
        while (menu.paintButtons.size() < car.bodies.size()) {
            auto image = PictureButton(paints, fmt::format("Paint {}", menu.paintButtons.size()));
            auto& button = image.object().Parent()->Add<EditorCustomizationPaintButton>();
            button.image = image;
            kit::Edit(button).OnClick(button, &EditorCustomizationPaintButton::OnClick);
            menu.paintButtons.emplace_back(button);
        }
    }
}

void Actions(kit::Parent root, CustomizationManager& tables, const std::filesystem::path& folder) {
    const Ref<Text> status =
        kit::Label(root, "Choose a car and a paint, then click wheels to move them.", 34).AlongBottom(48, 128, 32);
    auto row = kit::Row(root).At(kit::kBottom, {0, 16});
    for (const auto& [caption, action] : {std::pair{"MARK SPECIAL PAINTS", &CustomizationManager::MarkSpecialPaints},
                                          {"DEFAULT PAINT PRICES", &CustomizationManager::SetDefaultPaintPrices},
                                          {"DEFAULT WHEEL PRICES", &CustomizationManager::SetDefaultWheelPrices}}) {
        kit::PushButton(row, caption).OnClick(tables, action).OnClick([status] {
            status->text = "Done, not yet saved.";
        });
    }
    // The handler outlives this call, so it takes `folder` and `status` by value; `tables` is held
    // by reference and belongs to the same scene. An Error ends up on the status line instead of
    // leaving the handler, and the tables keep their edits for another try.
    kit::PushButton(row, "SAVE", theme::kGo).OnClick(tables, [&tables, status, folder] {
        try {
            const int changed = WriteCarFiles(folder, tables.cars, tables.wheels, CustomizationSetup::Load());
            status->text = fmt::format("Files changed: {}", changed);
        } catch (const Error& error) {
            status->text = fmt::format("Not saved: {}", error.what());
        }
    });
}

void AuthoringScene(const std::filesystem::path& folder) {
    Object& root = Scenes::Spawn("Authoring");
    root.Add<Canvas>(sorting::kScreen);
    kit::Backdrop(root);

    // Only its tables are wanted, so it never wakes and never touches a player's records.
    auto& tables = kit::Group(root, "Tables").Hidden().Add<CustomizationManager>();
    // Must be filled before Cars runs, which lays out its buttons and previews from this table.
    tables.cars = CarTable();
    tables.wheels = WheelTable();

    auto& menu = root.Add<Menu>(CustomizationSetup::Load());
    Cars(root, menu, tables.cars);
    auto lists = kit::Column(root, 12).At(kit::kCenter, {488, 10});
    menu.selectedContent = WheelList(lists, "WHEELS THAT SUIT THIS PAINT");
    menu.unselectedContent = WheelList(lists, "OTHER WHEELS");
    menu.wheel_item_template = {"Wheel", WheelTile};
    Actions(root, tables, folder);
}

}  // namespace

void RegisterAuthoring(std::filesystem::path cars_folder) {
    // The path moves into the stored function, which passes it on each time the scene is built.
    Scenes::Register(kBuildIndex, scene_names::kCustomization,
                     [folder = std::move(cars_folder)] { AuthoringScene(folder); });
}

}  // namespace zentrail
