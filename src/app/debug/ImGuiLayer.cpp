/*
 * Runs a private ImGui context on top of the engine's display. Window events go through Feed,
 * which claims those meant for the panels; each update adds to the elapsed time and asks for a
 * redraw; the overlay callback runs Draw, which calls the panels and hands their triangles to the
 * display. Draw also records the window rectangles and whether text is wanted, and Feed judges
 * later events by that record, so input follows what was last drawn.
 */
#include "app/debug/ImGuiLayer.h"

#include "engine/app/Engine.h"
#include "engine/ports/Display.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <utility>

namespace mibble::app::debug {

namespace {

// The panels live in their own context, so they never see another layer's state.
struct CurrentContext {
    // The former context is read before the new one is set, and the destructor puts it back on
    // every way out of the scope, early returns included.
    explicit CurrentContext(ImGuiContext* context) : _previous(ImGui::GetCurrentContext()) { ImGui::SetCurrentContext(context); }
    ~CurrentContext() { ImGui::SetCurrentContext(_previous); }
    CurrentContext(const CurrentContext&) = delete;
    CurrentContext& operator=(const CurrentContext&) = delete;
    ImGuiContext* _previous;
};

// Unpacks the 8-bit channels and multiplies each colour by alpha: white with alpha 128 gives a =
// 0.502 and 0.502 in all three colours.
engine::Vertex ToVertex(const ImDrawVert& v)
{
    // The panels give straight colours; the display takes them premultiplied.
    float a = float((v.col >> IM_COL32_A_SHIFT) & 0xFF) / 255.0f;
    auto channel = [&](int shift) { return float((v.col >> shift) & 0xFF) / 255.0f * a; };
    return {v.pos.x, v.pos.y, channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT), a, v.uv.x, v.uv.y};
}

// Gives -1 for a key not in the table. Feed then records no key state, but still claims the event.
int ImGuiKeyFor(const std::string& key)
{
    static const std::pair<const char*, ImGuiKey_> kKeys[] = {
        {"Tab", ImGuiKey_Tab},   {"Left", ImGuiKey_LeftArrow}, {"Right", ImGuiKey_RightArrow}, {"Up", ImGuiKey_UpArrow},
        {"Down", ImGuiKey_DownArrow}, {"Backspace", ImGuiKey_Backspace}, {"Delete", ImGuiKey_Delete}, {"Return", ImGuiKey_Enter},
        {"Escape", ImGuiKey_Escape}, {"Home", ImGuiKey_Home}, {"End", ImGuiKey_End},
    };
    for (auto& [name, imguiKey] : kKeys)
        if (key == name)
            return imguiKey;
    return -1;
}

} // namespace

ImGuiLayer::ImGuiLayer(engine::Engine& engine, engine::IDisplay& display, const std::filesystem::path& fontFile, float fontPixels)
    : _engine(engine), _fontPixels(fontPixels), _context(ImGui::CreateContext())
{
    CurrentContext current(_context);
    ImGuiIO& io = ImGui::GetIO();
    // A null name keeps the library from writing window positions to a file, and the same goes for
    // its log.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Key slots are looked up by our own key numbers, which are the panel library's own.
    for (int key = 0; key < ImGuiKey_COUNT; ++key)
        io.KeyMap[key] = key;
    ImFontConfig config;
    config.FontDataOwnedByAtlas = true;
    // When the font file gives no font, the library's built-in one is used, so the atlas below is
    // never without a font.
    if (!io.Fonts->AddFontFromFileTTF(fontFile.c_str(), fontPixels, &config))
        io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // This call builds the atlas, so the fonts have to be added before it. The pixels have 4 bytes
    // each, so 512 by 64 takes 131072 bytes, and they are copied into the image before upload.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    engine::Image atlas{width, height, std::vector<std::uint8_t>(pixels, pixels + std::size_t(width) * height * 4)};
    _font = display.CreateTexture(atlas);
    // The texture's address serves as its ID, and Draw casts it back to a texture. _font therefore
    // has to stay alive as long as panels are drawn.
    io.Fonts->SetTexID(_font.get());

    ImGuiStyle& style = ImGui::GetStyle();
    // The app's ink, plum and cream, so a tester's panel still looks like ours.
    const ImVec4 ink{0.227f, 0.192f, 0.376f, 0.96f}, plum{0.557f, 0.424f, 0.941f, 1}, plumDark{0.42f, 0.31f, 0.78f, 1};
    const ImVec4 deep{0.16f, 0.13f, 0.28f, 1}, cream{1, 0.973f, 0.925f, 1};
    ImVec4* colors = style.Colors;
    colors[ImGuiCol_WindowBg] = ink;
    colors[ImGuiCol_ChildBg] = deep;
    colors[ImGuiCol_PopupBg] = ink;
    colors[ImGuiCol_Border] = ImVec4(plum.x, plum.y, plum.z, 0.5f);
    colors[ImGuiCol_Text] = cream;
    colors[ImGuiCol_TitleBg] = colors[ImGuiCol_TitleBgActive] = colors[ImGuiCol_TitleBgCollapsed] = plumDark;
    colors[ImGuiCol_Button] = colors[ImGuiCol_Tab] = colors[ImGuiCol_FrameBg] = plumDark;
    colors[ImGuiCol_ButtonHovered] = colors[ImGuiCol_TabHovered] = colors[ImGuiCol_FrameBgHovered] = plum;
    colors[ImGuiCol_ButtonActive] = colors[ImGuiCol_TabActive] = colors[ImGuiCol_FrameBgActive] = plum;
    colors[ImGuiCol_Header] = colors[ImGuiCol_HeaderHovered] = colors[ImGuiCol_HeaderActive] = plum;
    colors[ImGuiCol_ScrollbarGrab] = plumDark;
    style.ChildRounding = 10;
    style.TabRounding = 10;
    style.WindowRounding = 12;
    style.FrameRounding = 10;
    style.WindowPadding = {16, 16};
    style.FramePadding = {12, 8};
    style.ItemSpacing = {10, 10};

    _events = engine.OnEventClaim([this](const engine::WindowEvent& event) { return Feed(event); });
    // Time is summed because several updates can pass between two draws. Redraws are requested for
    // as long as _panels has entries. A dropped panel counts until Draw removes it, which ensures
    // the one further frame that takes it off the screen.
    _frames = engine.OnFrame(engine::FramePhase::Update, [this](double seconds) {
        _elapsed += seconds;
        if (!_panels.empty())
            _engine.RequestRedraw();
    });
    _overlay = engine.OnOverlay([this](engine::IDisplay& target) { Draw(target); });
}

ImGuiLayer::~ImGuiLayer() { ImGui::DestroyContext(_context); }

engine::Subscription ImGuiLayer::AddPanel(std::function<void()> draw)
{
    // The flag is shared between the panel and the subscription. Draw skips and removes a panel
    // whose flag has turned false, so the caller has to keep the subscription for as long as the
    // panel should show.
    auto alive = std::make_shared<bool>(true);
    _panels.push_back({alive, std::move(draw)});
    _engine.RequestRedraw();
    return engine::Subscription(alive);
}

// Tests against the rectangles of the last draw, in pixels. The left and top edges belong to a
// window, the right and bottom ones do not: a window at x = 10 that is 100 wide takes x from 10 up
// to, but not including, 110.
bool ImGuiLayer::OverPanel(float x, float y) const
{
    return std::ranges::any_of(_shown, [x, y](const auto& rect) {
        return x >= rect.first.x && y >= rect.first.y && x < rect.first.x + rect.second.x && y < rect.first.y + rect.second.y;
    });
}

bool ImGuiLayer::Feed(const engine::WindowEvent& event)
{
    CurrentContext current(_context);
    ImGuiIO& io = ImGui::GetIO();
    // Events are scaled to the pixels the panels are drawn in: at density 2 the point (100, 50)
    // becomes (200, 100).
    float density = _engine.Display() ? _engine.Display()->Density() : 1;
    if (auto* pointer = std::get_if<engine::PointerEvent>(&event)) {
        glm::vec2 at{pointer->x * density, pointer->y * density};
        // A pointer belongs to the panels from a press on one of them until its release, even if
        // it slides off. One pressed elsewhere stays with the game, even when it moves across a
        // panel.
        bool captured = std::ranges::find(_captured, pointer->id) != _captured.end();
        if (pointer->phase == engine::PointerPhase::Down && OverPanel(at.x, at.y) && !captured)
            _captured.push_back(pointer->id), captured = true;
        if (!captured)
            return false;
        io.MousePos = {at.x, at.y};
        if (pointer->phase == engine::PointerPhase::Down) {
            io.MouseDown[0] = true;
            // Lets a release tell whether a draw has seen the press. For a quick tap, down and up
            // both come before Draw: the button stays down for that frame, is released after it,
            // and the next frame sees the click end.
            _pressedSinceDraw = true;
        } else if (pointer->phase != engine::PointerPhase::Move) {
            std::erase(_captured, pointer->id);
            // A tap quicker than a frame still has to be seen pressed by one frame of the panels.
            if (_pressedSinceDraw)
                _releaseAfterDraw = true;
            else
                io.MouseDown[0] = false;
        }
        return true;
    }
    if (auto* wheel = std::get_if<engine::WheelEvent>(&event)) {
        if (!OverPanel(wheel->x * density, wheel->y * density))
            return false;
        // Added up, as several wheel events can arrive before the next frame uses them.
        io.MouseWheel += wheel->dy;
        return true;
    }
    if (auto* key = std::get_if<engine::KeyEvent>(&event)) {
        if (!_typing)
            return false;
        // While a text field is active, keys without a slot are claimed too, so that typing does
        // not also steer the game.
        if (int slot = ImGuiKeyFor(key->key); slot >= 0)
            io.KeysDown[slot] = key->down;
        return true;
    }
    if (auto* text = std::get_if<engine::TextEvent>(&event)) {
        if (!_typing)
            return false;
        io.AddInputCharactersUTF8(text->utf8.c_str());
        return true;
    }
    return false;
}

void ImGuiLayer::Draw(engine::IDisplay& display)
{
    std::erase_if(_panels, [](const Panel& panel) { return !*panel.alive; });
    // With no panel left, the hit rectangles, captured pointers and typing state are forgotten;
    // otherwise Feed would go on claiming input for windows that are gone.
    if (_panels.empty()) {
        _shown.clear();
        _captured.clear();
        _typing = false;
        return;
    }
    CurrentContext current(_context);
    ImGuiIO& io = ImGui::GetIO();
    engine::Size size = display.PixelSize();
    io.DisplaySize = {float(size.width), float(size.height)};
    // The library needs a time step above zero, and two draws without an update between them would
    // give 0.
    io.DeltaTime = float(std::max(_elapsed, 1e-4));
    _elapsed = 0;
    ImGui::NewFrame();
    // Iterates over a copy, because a panel's own code may call AddPanel and so move the entries
    // of _panels. The flag is tested again before each call, as one panel may drop another that
    // comes later in the list.
    auto panels = _panels;
    for (auto& panel : panels)
        if (*panel.alive)
            panel.draw();
    ImGui::Render();
    // Rebuilt from the windows that are active and visible in this frame. OverPanel uses the list
    // until the next draw.
    _shown.clear();
    for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows)
        if (window->Active && !window->Hidden)
            _shown.push_back({{window->Pos.x, window->Pos.y}, {window->Size.x, window->Size.y}});
    _typing = io.WantTextInput;
    _pressedSinceDraw = false;
    // The held-back release of a quick tap happens here, after the frame that saw the button down.
    if (std::exchange(_releaseAfterDraw, false))
        io.MouseDown[0] = false;

    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
    const ImDrawData* data = ImGui::GetDrawData();
    for (int list = 0; list < data->CmdListsCount; ++list) {
        const ImDrawList& commands = *data->CmdLists[list];
        vertices.clear();
        for (const ImDrawVert& v : commands.VtxBuffer)
            vertices.push_back(ToVertex(v));
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            // The library gives the clip as two corners, while the display takes a corner and a
            // size: (10, 20, 110, 70) becomes 10, 20, 100 wide and 50 high.
            display.SetClip(engine::PixelRect{int(clip.x), int(clip.y), int(clip.z - clip.x), int(clip.w - clip.y)});
            indices.assign(commands.IdxBuffer.begin() + command.IdxOffset, commands.IdxBuffer.begin() + command.IdxOffset + command.ElemCount);
            // The indices count from the command's own first vertex, but the whole list's vertices
            // are passed, so with an offset of 1000 index 3 becomes 1003.
            for (int& index : indices)
                index += int(command.VtxOffset);
            display.DrawTriangles(static_cast<engine::ITexture*>(command.GetTexID()), vertices, indices);
        }
    }
    // Lifts the last command's clip, so that it does not cut off what is drawn afterwards.
    display.SetClip(std::nullopt);
}

} // namespace mibble::app::debug
