/*
 * Draws the panel with Dear ImGui as an overlay on the SDL window and feeds input to it. ImGui
 * starts on the first draw with the panel visible, so a panel that is never opened costs no ImGui
 * context. Each frame is rebuilt from the panel's state, and widgets do not change that state
 * directly: they queue actions, which Draw runs once the frame is painted.
 */
#include "game/debug/debug_panel_view.hpp"

#include <imgui.h>
#include <imgui/backends/imgui_impl_sdl.h>

#include <algorithm>
#include <string>

namespace cheats {

namespace {

constexpr const char* KWindowTitle = "Debug";
// ImGui identifies the popup by this title, so opening, checking and drawing it must all use the
// same string.
constexpr const char* KQuestionTitle = "Are you sure?";
// A range this wide is typed in rather than slid.
constexpr double KWidestSlider = 1000;
// The panel is laid out for a window this tall and grows with taller ones.
constexpr float KReferenceHeight = 960;
// Multiplied by the font size, this is the room left for labels at the right of each widget.
constexpr float KLabelWidthInLetters = 14;

bool IsPointerEvent(Uint32 type) {
    return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
           type == SDL_MOUSEWHEEL || type == SDL_FINGERDOWN || type == SDL_FINGERUP || type == SDL_FINGERMOTION;
}

bool IsKeyEvent(Uint32 type) { return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT; }

}  // namespace

DebugPanelView::DebugPanelView(DebugPanel& panel, engine::render::sdl::SdlOverlays& overlays)
    : _panel(panel), _overlays(overlays) {
    _overlays.Add(*this);
}

DebugPanelView::~DebugPanelView() { Dispose(); }

// Runs once, whether called directly or by the destructor. The overlay is removed first so that no
// further event or draw reaches a view being taken down; the painter and the SDL backend go while
// the ImGui context still exists.
void DebugPanelView::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _overlays.Remove(*this);
    if (!_imgui) return;
    _painter.reset();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(_imgui);
    _imgui = nullptr;
}

bool DebugPanelView::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == KToggleKey) {
        // Holding the key down sends repeats, which would make the panel flicker; they are still
        // reported as handled.
        if (!event.key.repeat) _panel.Toggle();
        return true;
    }
    // Before the first draw there is no ImGui context to receive events, and a hidden panel takes
    // no input besides its toggle key.
    if (!_imgui || !_panel.Visible().Value()) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    // ImGui sees every event that gets this far, but the event counts as handled only if ImGui
    // wants it, so clicks beside the panel can still reach the game.
    if (IsPointerEvent(event.type)) return io.WantCaptureMouse;
    if (IsKeyEvent(event.type)) return io.WantCaptureKeyboard;
    return false;
}

void DebugPanelView::Start(SDL_Window& window, SDL_Renderer& renderer) {
    IMGUI_CHECKVERSION();
    _imgui = ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // the panel leaves no file behind
    ImGui::StyleColorsDark();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window, &width, &height);
    // A window 1920 tall gives a scale of 2; one 720 tall would give 0.75 and is kept at 1.
    const float scale = std::max(1.0f, static_cast<float>(height) / KReferenceHeight);
    // ScaleAllSizes multiplies the current sizes, so it must run only once per context.
    ImGui::GetStyle().ScaleAllSizes(scale);
    ImGui::GetIO().FontGlobalScale = scale;
    ImGui_ImplSDL2_InitForSDLRenderer(&window);
    _painter = std::make_unique<ImGuiSdlPainter>(renderer);
}

void DebugPanelView::Draw(SDL_Window& window, SDL_Renderer& renderer) {
    if (!_panel.Visible().Value()) return;
    if (!_imgui) Start(window, renderer);
    // The backend goes first because it gives ImGui the window size and elapsed time that NewFrame
    // reads.
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    const float scale = ImGui::GetIO().FontGlobalScale;
    // Applies only until the user moves the window. No settings file is kept, so each run starts
    // from this place and size.
    ImGui::SetNextWindowPos(ImVec2(10 * scale, 10 * scale), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(440 * scale, 560 * scale), ImGuiCond_FirstUseEver);
    if (ImGui::Begin(KWindowTitle)) {
        ImGui::PushItemWidth(-ImGui::GetFontSize() * KLabelWidthInLetters);
        for (const auto& category : _panel.Categories()) {
            if (!ImGui::CollapsingHeader(category.name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
            for (const DebugPanel::Field* field : category.fields) DrawField(*field);
        }
        ImGui::PopItemWidth();
    }
    // ImGui requires End even when Begin returned false, as it does for a collapsed window.
    ImGui::End();
    // Drawn outside the panel's window, so a waiting question appears even while that window is
    // collapsed.
    DrawQuestion();
    ImGui::Render();
    _painter->Paint(*ImGui::GetDrawData());

    // Actions wait until here because they can remove containers, which would free the fields that
    // the loop above is walking. The list is emptied first, so if an action throws, the rest are
    // dropped rather than run again in the next frame.
    auto actions = std::exchange(_actions, {});
    for (auto& action : actions) action();
}

void DebugPanelView::DrawField(const DebugPanel::Field& field) {
    const CheatOption& option = field.option;
    const std::string name = option.name;
    ImGui::PushID(name.c_str());
    switch (option.kind) {
        case CheatKind::Button:
            // Actions carry the name, not the field: an earlier action of the same frame may have
            // removed it, and the panel then finds nothing and does nothing.
            if (ImGui::Button(name.c_str())) _actions.push_back([this, name] { _panel.Press(name); });
            break;
        case CheatKind::Number: {
            double value = field.shown;
            bool changed = false;
            // A range from 0 to 1000 still gets a slider, while 0 to 5000 or no range gets a text
            // box. Typed values may fall outside the range; Set brings them into it.
            if (option.range && option.range->maximum - option.range->minimum <= KWidestSlider)
                changed = ImGui::SliderScalar(name.c_str(), ImGuiDataType_Double, &value, &option.range->minimum,
                                              &option.range->maximum, "%.1f");
            else
                changed = ImGui::InputDouble(name.c_str(), &value);
            if (changed) _actions.push_back([this, name, value] { _panel.Set(name, value); });
            break;
        }
        case CheatKind::Integer: {
            int value = static_cast<int>(field.shown);
            bool changed = false;
            if (option.range && option.range->maximum - option.range->minimum <= KWidestSlider)
                changed = ImGui::SliderInt(name.c_str(), &value, static_cast<int>(option.range->minimum),
                                           static_cast<int>(option.range->maximum));
            else
                changed = ImGui::InputInt(name.c_str(), &value);
            if (changed) _actions.push_back([this, name, value] { _panel.Set(name, value); });
            break;
        }
        case CheatKind::Choice: {
            int value = static_cast<int>(field.shown);
            // An index outside the list shows an empty preview instead of reading past the end;
            // with three choices, 3 does so.
            const char* current = value >= 0 && value < static_cast<int>(option.choices.size())
                                      ? option.choices[static_cast<std::size_t>(value)].c_str()
                                      : "";
            if (ImGui::BeginCombo(name.c_str(), current)) {
                for (std::size_t i = 0; i < option.choices.size(); ++i)
                    if (ImGui::Selectable(option.choices[i].c_str(), static_cast<int>(i) == value))
                        _actions.push_back([this, name, i] { _panel.Set(name, static_cast<double>(i)); });
                ImGui::EndCombo();
            }
            break;
        }
    }
    ImGui::PopID();
}

void DebugPanelView::DrawQuestion() {
    if (!_panel.PendingQuestion()) return;
    // The popup follows the panel's state: it opens when a question is waiting and must not be
    // reopened while it is already up.
    if (!ImGui::IsPopupOpen(KQuestionTitle)) ImGui::OpenPopup(KQuestionTitle);
    if (!ImGui::BeginPopupModal(KQuestionTitle, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
    ImGui::TextUnformatted(_panel.PendingQuestion()->c_str());
    if (ImGui::Button("Yes")) {
        // The question stays set until the queued action runs after painting. By the next frame it
        // is gone, so the closed popup does not open again.
        _actions.push_back([this] { _panel.Confirm(); });
        ImGui::CloseCurrentPopup();
    }
    ImGui::SameLine();
    if (ImGui::Button("No")) {
        _actions.push_back([this] { _panel.CancelConfirmation(); });
        ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
}

}  // namespace cheats
