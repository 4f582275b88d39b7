/*
 * Turns JSON layout text into a tree of widgets. widgetFromFile fetches the text through a cache
 * and passes it to widgetFromText, which parses it, loads the sprite sheets it names and hands the
 * root to Builder. Builder recurses: it makes a widget with the registered factory, applies the
 * type's fields, the common fields and the texts in that order, then builds and attaches the
 * children. Fields does the checked reading and yields an empty optional for a missing or unusable
 * value, and whenGiven then skips the setter, so the widget keeps what its factory gave it.
 */
#include "platform/ui/LayoutReader.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <array>
#include <optional>
#include <utility>

#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/SpriteFrameCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/PageView.h"
#include "platform/ui/ScrollView.h"

namespace platform::ui {
namespace {

using rapidjson::Value;

// N must equal the number of entries written. A spare slot would hold a null spelling, which
// Fields::name would then compare with a string.
template <class Enum, std::size_t N>
using Names = std::array<std::pair<const char*, Enum>, N>;

constexpr Names<Layout::Type, 4> kLayoutTypes{{{"absolute", Layout::Type::kAbsolute},
                                               {"vertical", Layout::Type::kVertical},
                                               {"horizontal", Layout::Type::kHorizontal},
                                               {"relative", Layout::Type::kRelative}}};
// Shares the key "direction" with kBarDirections; the widget's class decides which table is
// searched.
constexpr Names<ScrollView::Direction, 4> kDirections{{{"none", ScrollView::Direction::kNone},
                                                       {"vertical", ScrollView::Direction::kVertical},
                                                       {"horizontal", ScrollView::Direction::kHorizontal},
                                                       {"both", ScrollView::Direction::kBoth}}};
// Used for the "gravity" inside a layoutParameter object. A ListView's own "gravity" goes through
// kListGravities, which has no "none".
constexpr Names<LinearLayoutParameter::Gravity, 7> kGravities{
    {{"none", LinearLayoutParameter::Gravity::kNone},
     {"left", LinearLayoutParameter::Gravity::kLeft},
     {"top", LinearLayoutParameter::Gravity::kTop},
     {"right", LinearLayoutParameter::Gravity::kRight},
     {"bottom", LinearLayoutParameter::Gravity::kBottom},
     {"centerVertical", LinearLayoutParameter::Gravity::kCenterVertical},
     {"centerHorizontal", LinearLayoutParameter::Gravity::kCenterHorizontal}}};
constexpr Names<ListView::Gravity, 6> kListGravities{{{"left", ListView::Gravity::kLeft},
                                                      {"right", ListView::Gravity::kRight},
                                                      {"centerHorizontal", ListView::Gravity::kCenterHorizontal},
                                                      {"top", ListView::Gravity::kTop},
                                                      {"bottom", ListView::Gravity::kBottom},
                                                      {"centerVertical", ListView::Gravity::kCenterVertical}}};
// "center" appears here and in kVAlignments with different enum types, so the key, hAlign or
// vAlign, settles the axis.
constexpr Names<TextHAlignment, 3> kHAlignments{
    {{"left", TextHAlignment::kLeft}, {"center", TextHAlignment::kCenter}, {"right", TextHAlignment::kRight}}};
constexpr Names<TextVAlignment, 3> kVAlignments{
    {{"top", TextVAlignment::kTop}, {"center", TextVAlignment::kCenter}, {"bottom", TextVAlignment::kBottom}}};
// One textureType covers all the images of a widget that are loaded through readTypeFields.
constexpr Names<TextureResType, 2> kTextureTypes{
    {{"local", TextureResType::kLocal}, {"plist", TextureResType::kPlist}}};
constexpr Names<LoadingBar::Direction, 2> kBarDirections{
    {{"left", LoadingBar::Direction::kLeft}, {"right", LoadingBar::Direction::kRight}}};

// The fields of one widget's object. A field of the wrong kind reads as absent, with a logged error.
class Fields {
 public:
  // The object must be a JSON object, because RapidJSON asserts when FindMember is called on
  // another kind. Each caller checks IsObject first.
  Fields(const Value& object, std::string_view file) : object_(object), file_(file) {}

  // Null means the key is absent. A key written with the JSON value null still gives a pointer, so
  // the typed readers report it as the wrong kind.
  const Value* find(const char* key) const {
    const auto member = object_.FindMember(key);
    return member == object_.MemberEnd() ? nullptr : &member->value;
  }

  std::optional<std::string> text(const char* key) const {
    const Value* value = find(key);
    if (!value) return std::nullopt;
    // Copied with its stored length, so a zero character inside the text does not cut it short.
    if (value->IsString()) return std::string(value->GetString(), value->GetStringLength());
    return wrongKind(key, "a text");
  }

  std::optional<float> number(const char* key) const {
    const Value* value = find(key);
    if (!value) return std::nullopt;
    // Takes whole and fractional numbers alike, then narrows to float, so a large integer such as
    // 16777217 loses its last digit.
    if (value->IsNumber()) return static_cast<float>(value->GetDouble());
    return wrongKind(key, "a number");
  }

  std::optional<int> integer(const char* key) const {
    const Value* value = find(key);
    if (!value) return std::nullopt;
    // RapidJSON keeps 3.0 as a double, so it is refused here, as is a whole number outside the
    // range of int.
    if (value->IsInt()) return value->GetInt();
    return wrongKind(key, "an integer");
  }

  std::optional<bool> flag(const char* key) const {
    const Value* value = find(key);
    if (!value) return std::nullopt;
    // Numbers do not stand in for booleans: 1 is logged as the wrong kind and the setter is not
    // called.
    if (value->IsBool()) return value->GetBool();
    return wrongKind(key, "true or false");
  }

  // An array of exactly N numbers.
  template <std::size_t N>
  std::optional<std::array<float, N>> numbers(const char* key) const {
    const Value* value = find(key);
    if (!value) return std::nullopt;
    // The length must match exactly: for N = 2, both [5] and [5, 6, 7] are refused.
    if (value->IsArray() && value->Size() == N) {
      std::array<float, N> result{};
      bool numeric = true;
      for (rapidjson::SizeType i = 0; i < N; ++i) {
        // Once one element fails, numeric stays false and the rest are not read. The array is then
        // refused whole, so [1, "a"] yields nothing rather than half a point.
        numeric = numeric && (*value)[i].IsNumber();
        if (numeric) result[i] = static_cast<float>((*value)[i].GetDouble());
      }
      if (numeric) return result;
    }
    return wrongKind(key, format("an array of %d numbers", static_cast<int>(N)));
  }

  // [10, 20] becomes x 10, y 20; size() reads the same form as width and height.
  std::optional<Point> point(const char* key) const {
    const auto values = numbers<2>(key);
    return values ? std::optional<Point>({(*values)[0], (*values)[1]}) : std::nullopt;
  }

  std::optional<Size> size(const char* key) const {
    const auto values = numbers<2>(key);
    return values ? std::optional<Size>({(*values)[0], (*values)[1]}) : std::nullopt;
  }

  std::optional<Color> color(const char* key) const {
    const Value* value = find(key);
    if (!value) return std::nullopt;
    if (value->IsArray() && value->Size() == 3) {
      std::array<std::uint8_t, 3> channels{};
      bool valid = true;
      for (rapidjson::SizeType i = 0; i < 3; ++i) {
        // The order of the tests matters: GetInt may be called on an element only after IsInt has
        // passed. The range check keeps the cast to a byte from wrapping, as 256 would otherwise
        // become 0.
        valid = valid && (*value)[i].IsInt() && (*value)[i].GetInt() >= 0 && (*value)[i].GetInt() <= 255;
        if (valid) channels[i] = static_cast<std::uint8_t>((*value)[i].GetInt());
      }
      if (valid) return Color{channels[0], channels[1], channels[2]};
    }
    return wrongKind(key, "an array of three integers from 0 to 255");
  }

  // An empty result has three causes: the key is absent, which is silent; the value is not a text,
  // which text() logs; or the spelling is not in the table, which is logged here.
  template <class Enum, std::size_t N>
  std::optional<Enum> name(const char* key, const Names<Enum, N>& names) const {
    const auto given = text(key);
    if (!given) return std::nullopt;
    for (const auto& [spelling, value] : names) {
      // The match is exact and case-sensitive, so "Left" does not find "left".
      if (*given == spelling) return value;
    }
    logError("layout %s: %s \"%s\" is unknown", file_, key, *given);
    return std::nullopt;
  }

 private:
  // Returning nullopt_t lets each typed reader return this call directly, whatever its optional
  // holds.
  std::nullopt_t wrongKind(const char* key, std::string_view kind) const {
    logError("layout %s: %s is not %s", file_, key, kind);
    return std::nullopt;
  }

  // Both members borrow: the parsed document and the characters of the name must outlive this
  // object, so it is kept as a local during building.
  const Value& object_;
  std::string_view file_;
};

// The bridge between reading and setting: an empty optional means the setter is not called, so
// leaving a field out differs from giving it zero.
template <class T, class Setter>
void whenGiven(const std::optional<T>& value, Setter set) {
  if (value) set(*value);
}

void readLayoutFields(Layout& layout, const Fields& fields) {
  whenGiven(fields.name("layoutType", kLayoutTypes), [&](Layout::Type type) { layout.setLayoutType(type); });
  whenGiven(fields.flag("clipping"), [&](bool on) { layout.setClippingEnabled(on); });
  // Giving a colour also switches the background to solid. Giving just the opacity leaves the
  // background type as it was.
  whenGiven(fields.color("backGroundColor"), [&](Color color) {
    layout.setBackGroundColorType(Layout::BackGroundColorType::kSolid);
    layout.setBackGroundColor(color);
  });
  whenGiven(fields.integer("backGroundColorOpacity"), [&](int opacity) { layout.setBackGroundColorOpacity(opacity); });
  whenGiven(fields.text("backGroundImage"), [&](const std::string& file) { layout.setBackGroundImage(file); });
}

// What a widget shows apart from its texts: images, values, switches of its type.
void readTypeFields(Widget& widget, const Fields& fields) {
  // A missing or unknown textureType falls back to local files. backGroundImage does not use this
  // value, since readLayoutFields passes the file name alone.
  const TextureResType textures = fields.name("textureType", kTextureTypes).value_or(TextureResType::kLocal);
  // These casts are separate ifs, not alternatives, so a widget collects the fields of each class
  // it derives from. A PageView, for instance, is a Layout and takes the layout fields; an
  // application's subclass of Button takes the button fields.
  if (auto* layout = dynamic_cast<Layout*>(&widget)) readLayoutFields(*layout, fields);
  if (auto* view = dynamic_cast<ScrollView*>(&widget)) {
    whenGiven(fields.name("direction", kDirections),
              [&](ScrollView::Direction direction) { view->setDirection(direction); });
    whenGiven(fields.flag("bounce"), [&](bool on) { view->setBounceEnabled(on); });
  }
  if (auto* list = dynamic_cast<ListView*>(&widget)) {
    whenGiven(fields.number("itemsMargin"), [&](float margin) { list->setItemsMargin(margin); });
    whenGiven(fields.name("gravity", kListGravities), [&](ListView::Gravity gravity) { list->setGravity(gravity); });
  }
  if (auto* button = dynamic_cast<Button*>(&widget)) {
    whenGiven(fields.flag("scale9"), [&](bool on) { button->setScale9Enabled(on); });
    whenGiven(fields.numbers<4>("capInsets"), [&](const std::array<float, 4>& r) {
      // The four numbers are x, y, width, height: [10, 12, 20, 8] gives a rectangle at (10, 12)
      // that is 20 wide and 8 high.
      button->setCapInsets({{r[0], r[1]}, {r[2], r[3]}});
    });
    // The three images go in one call, made even when none is named; a missing one is passed as an
    // empty name. An ImageView differs: its loadTexture is skipped when there is no texture.
    button->loadTextures(fields.text("normal").value_or(""), fields.text("pressed").value_or(""),
                         fields.text("disabled").value_or(""), textures);
    whenGiven(fields.flag("pressedAction"), [&](bool on) { button->setPressedActionEnabled(on); });
    whenGiven(fields.color("titleColor"), [&](Color color) { button->setTitleColor(color); });
  }
  if (auto* image = dynamic_cast<ImageView*>(&widget)) {
    whenGiven(fields.flag("scale9"), [&](bool on) { image->setScale9Enabled(on); });
    whenGiven(fields.numbers<4>("capInsets"), [&](const std::array<float, 4>& r) {
      image->setCapInsets({{r[0], r[1]}, {r[2], r[3]}});
    });
    whenGiven(fields.text("texture"), [&](const std::string& file) { image->loadTexture(file, textures); });
  }
  if (auto* bar = dynamic_cast<LoadingBar*>(&widget)) {
    whenGiven(fields.text("texture"), [&](const std::string& file) { bar->loadTexture(file, textures); });
    whenGiven(fields.name("direction", kBarDirections),
              [&](LoadingBar::Direction direction) { bar->setDirection(direction); });
    // setPercent clamps, so 150 in the file gives a full bar.
    whenGiven(fields.number("percent"), [&](float percent) { bar->setPercent(percent); });
  }
  if (auto* box = dynamic_cast<CheckBox*>(&widget)) {
    // As with the button, all five images are passed together, and the selected state follows once
    // they are loaded.
    box->loadTextures(fields.text("background").value_or(""), fields.text("backgroundSelected").value_or(""),
                      fields.text("cross").value_or(""), fields.text("backgroundDisabled").value_or(""),
                      fields.text("crossDisabled").value_or(""), textures);
    whenGiven(fields.flag("selected"), [&](bool on) { box->setSelectedState(on); });
  }
  // Just the settings around the text are applied here; the font and the text itself wait for
  // readTexts.
  if (auto* field = dynamic_cast<TextField*>(&widget)) {
    whenGiven(fields.text("placeHolder"), [&](const std::string& text) { field->setPlaceHolder(text); });
    whenGiven(fields.integer("maxLength"), [&](int length) { field->setMaxLength(length); });
    whenGiven(fields.flag("password"), [&](bool on) { field->setPasswordEnabled(on); });
  }
  if (auto* label = dynamic_cast<Label*>(&widget)) {
    whenGiven(fields.size("areaSize"), [&](Size size) { label->setTextAreaSize(size); });
    whenGiven(fields.name("hAlign", kHAlignments), [&](TextHAlignment a) { label->setTextHorizontalAlignment(a); });
    whenGiven(fields.name("vAlign", kVAlignments), [&](TextVAlignment a) { label->setTextVerticalAlignment(a); });
  }
}

// Runs after readTypeFields, so a size, colour or opacity from the file is applied to a widget
// that already has its images.
void readCommonFields(Widget& widget, const Fields& fields) {
  whenGiven(fields.text("name"), [&](const std::string& name) { widget.setName(name); });
  whenGiven(fields.integer("tag"), [&](int tag) { widget.setTag(tag); });
  // Set before the size, so that the size arrives when the widget already knows whether it should
  // follow its content.
  whenGiven(fields.flag("ignoreSize"), [&](bool ignore) { widget.ignoreContentAdaptWithSize(ignore); });
  whenGiven(fields.size("size"), [&](Size size) { widget.setSize(size); });
  whenGiven(fields.point("anchor"), [&](Point anchor) { widget.setAnchorPoint(anchor); });
  whenGiven(fields.point("position"), [&](Point position) { widget.setPosition(position); });
  // Needs both factors, as in [2, 2]. A single number is logged as the wrong kind and the scale
  // stays unchanged.
  whenGiven(fields.point("scale"), [&](Point scale) { widget.setScale(scale.x, scale.y); });
  whenGiven(fields.number("rotation"), [&](float degrees) { widget.setRotation(degrees); });
  whenGiven(fields.integer("zOrder"), [&](int zOrder) { widget.setZOrder(zOrder); });
  whenGiven(fields.flag("visible"), [&](bool visible) { widget.setVisible(visible); });
  whenGiven(fields.flag("touchEnabled"), [&](bool enabled) { widget.setTouchEnabled(enabled); });
  whenGiven(fields.flag("bright"), [&](bool bright) { widget.setBright(bright); });
  whenGiven(fields.color("color"), [&](Color color) { widget.setColor(color); });
  whenGiven(fields.integer("opacity"), [&](int opacity) { widget.setOpacity(opacity); });
  // Kept as the last field because the return below leaves the function; a field read after it
  // would be lost whenever layoutParameter is not an object.
  if (const Value* parameter = fields.find("layoutParameter")) {
    if (!parameter->IsObject()) {
      logError("layout: layoutParameter is not an object");
      return;
    }
    // The second argument takes the place of the file name in log lines, so a bad margin is
    // reported under "layoutParameter".
    const Fields parameterFields(*parameter, "layoutParameter");
    // A linear parameter is made whatever layout type the parent has. A bad gravity or margin is
    // dropped on its own, and the parameter is still attached with the other.
    LinearLayoutParameter* linear = LinearLayoutParameter::create();
    whenGiven(parameterFields.name("gravity", kGravities), [&](auto gravity) { linear->setGravity(gravity); });
    whenGiven(parameterFields.numbers<4>("margin"), [&](const std::array<float, 4>& m) {
      linear->setMargin({m[0], m[1], m[2], m[3]});
    });
    widget.setLayoutParameter(linear);
  }
}

// Fonts first, so that a text is measured in its own font.
void readTexts(Widget& widget, const Fields& fields) {
  if (auto* button = dynamic_cast<Button*>(&widget)) {
    whenGiven(fields.text("titleFontName"), [&](const std::string& name) { button->setTitleFontName(name); });
    whenGiven(fields.number("titleFontSize"), [&](float size) { button->setTitleFontSize(size); });
    whenGiven(fields.text("titleText"), [&](const std::string& text) { button->setTitleText(text); });
  }
  if (auto* label = dynamic_cast<Label*>(&widget)) {
    whenGiven(fields.text("fontName"), [&](const std::string& name) { label->setFontName(name); });
    whenGiven(fields.number("fontSize"), [&](float size) { label->setFontSize(size); });
    whenGiven(fields.text("text"), [&](const std::string& text) { label->setText(text); });
  }
  // The fnt file plays the part of the font here, so it is set before the text. The key "text" is
  // shared with Label and TextField.
  if (auto* label = dynamic_cast<LabelBMFont*>(&widget)) {
    whenGiven(fields.text("fntFile"), [&](const std::string& file) { label->setFntFile(file); });
    whenGiven(fields.text("text"), [&](const std::string& text) { label->setText(text.c_str()); });
  }
  if (auto* field = dynamic_cast<TextField*>(&widget)) {
    whenGiven(fields.text("fontName"), [&](const std::string& name) { field->setFontName(name); });
    whenGiven(fields.number("fontSize"), [&](float size) { field->setFontSize(size); });
    whenGiven(fields.text("text"), [&](const std::string& text) { field->setText(text); });
  }
}

// Builds one layout, calling itself for each level of children. It borrows the reader and the
// name, so it lives no longer than the widgetFromText call that makes it.
class Builder {
 public:
  Builder(const LayoutReader& reader, std::string_view file) : reader_(reader), file_(file) {}

  // Null means this widget and everything below it are left out. The caller goes on with the next
  // sibling, so one bad child does not spoil the tree; a bad root gives no tree at all.
  Widget* build(const Value& object, int depth) {
    if (!object.IsObject()) {
      logError("layout %s: a widget is not an object", file_);
      return nullptr;
    }
    // The root has depth 0 and a widget at exactly kMaxDepth is still built. The limit also bounds
    // this recursion, which the iterative parser does not do.
    if (depth > LayoutReader::kMaxDepth) {
      logError("layout %s: widgets nested deeper than %d are left out", file_, LayoutReader::kMaxDepth);
      return nullptr;
    }
    const Fields fields(object, file_);
    const std::optional<std::string> type = fields.text("type");
    if (!type) {
      logError("layout %s: a widget has no type", file_);
      return nullptr;
    }
    // Asking the reader, not a fixed switch, is what lets a replaced factory take effect in nested
    // widgets too.
    Widget* widget = reader_.createWidget(*type);
    if (!widget) {
      logError("layout %s: no widget of type %s could be made", file_, *type);
      return nullptr;
    }
    // Images and type settings come first, then size, place and colour, then the texts. Children
    // follow once their parent is fully set up.
    readTypeFields(*widget, fields);
    readCommonFields(*widget, fields);
    readTexts(*widget, fields);
    if (const Value* children = fields.find("children")) {
      if (!children->IsArray()) {
        logError("layout %s: children is not an array", file_);
      } else {
        // A child is complete, with its own descendants, before it is attached. Calls are made in
        // file order, which sets the order of pages and list items.
        for (const Value& child : children->GetArray()) addChild(*widget, build(child, depth + 1));
      }
    }
    return widget;
  }

 private:
  static void addChild(Widget& parent, Widget* child) {
    // The child was refused by build, which has already logged why.
    if (!child) return;
    auto* page = dynamic_cast<Layout*>(child);
    auto* pages = dynamic_cast<PageView*>(&parent);
    if (pages && page) {
      // insertPage gives the page the view's size, a zero anchor and a place in the row, so the
      // size, anchor and position in the page's own fields are overridden. A child that is not a
      // Layout cannot be a page and is added as a plain child below.
      pages->addPage(page);
    } else if (auto* list = dynamic_cast<ListView*>(&parent)) {
      list->pushBackCustomItem(child);
    } else {
      parent.addChild(child);
    }
  }

  const LayoutReader& reader_;
  std::string_view file_;
};

}  // namespace

// The names are matched exactly against "type" in the files, so changing one breaks the layouts
// that use it. Each lambda returns its own class, which the Factory type converts to Widget*.
LayoutReader::LayoutReader() {
  registerFactory("Widget", [] { return Widget::create(); });
  registerFactory("Layout", [] { return Layout::create(); });
  registerFactory("Button", [] { return Button::create(); });
  registerFactory("ImageView", [] { return ImageView::create(); });
  registerFactory("Label", [] { return Label::create(); });
  registerFactory("LabelBMFont", [] { return LabelBMFont::create(); });
  registerFactory("LoadingBar", [] { return LoadingBar::create(); });
  registerFactory("CheckBox", [] { return CheckBox::create(); });
  registerFactory("TextField", [] { return TextField::create(); });
  registerFactory("ScrollView", [] { return ScrollView::create(); });
  registerFactory("ListView", [] { return ListView::create(); });
  registerFactory("PageView", [] { return PageView::create(); });
}

// Assignment through the index operator replaces an earlier factory of the same name; emplace
// would keep the old one.
void LayoutReader::registerFactory(const std::string& type, Factory factory) { factories_[type] = std::move(factory); }

Widget* LayoutReader::createWidget(const std::string& type) const {
  const auto found = factories_.find(type);
  // An empty factory counts as unknown, because calling an empty std::function throws. A factory
  // may also return null itself, so callers check the result in either case.
  return found == factories_.end() || !found->second ? nullptr : found->second();
}

// The owner must not be null. It is left untouched when the file gives no tree.
Widget* LayoutReader::addWidgetFromFile(Widget* owner, const std::string& file) {
  Widget* layout = widgetFromFile(file);
  if (!layout) return nullptr;
  owner->addChild(layout);
  // The size is copied once; a later change to the layout's size does not reach the owner through
  // this call.
  owner->setSize(layout->getSize());
  return layout;
}

// The cache holds the text, not widgets, so each call parses again and returns a new tree. A
// missing file is not remembered and is looked for again next time, while text that fails to parse
// stays cached until removeCachedFiles.
Widget* LayoutReader::widgetFromFile(const std::string& file) {
  auto cached = cachedFiles_.find(file);
  if (cached == cachedFiles_.end()) {
    const auto content = FileUtils::getInstance()->readFile(file);
    if (!content) {
      logError("layout %s is missing", file);
      return nullptr;
    }
    cached = cachedFiles_.emplace(file, *content).first;
  }
  // A copy: building may reach code that reads layouts and so changes the cache.
  const std::string content = cached->second;
  return widgetFromText(content, file);
}

// The length is passed to the parser, so the text needs no terminating zero. The document stays
// alive until build returns, as Fields and Builder refer into it.
Widget* LayoutReader::widgetFromText(std::string_view json, std::string_view name) {
  rapidjson::Document document;
  // Iterative, so that no nesting can exhaust the stack.
  document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
  if (document.HasParseError()) {
    logError("layout %s is not JSON: %s at %d", name, rapidjson::GetParseError_En(document.GetParseError()),
             static_cast<long long>(document.GetErrorOffset()));
    return nullptr;
  }
  if (document.IsObject()) {
    const Fields fields(document, name);
    // Sheets are loaded before any widget is built, so that images with textureType "plist" can
    // find their frames. Entries that are not texts are passed over.
    if (const Value* sheets = fields.find("textures"); sheets && sheets->IsArray()) {
      for (const Value& sheet : sheets->GetArray()) {
        if (sheet.IsString()) SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.GetString());
      }
    }
  }
  // A root that is not an object also comes here, and build logs it and returns null.
  return Builder(*this, name).build(document, 0);
}

}  // namespace platform::ui
