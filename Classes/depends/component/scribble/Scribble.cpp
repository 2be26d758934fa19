/*
 * Stamps a brush sprite along a stroke onto a render texture, through a shader that also reads a
 * target picture. `setBrushShader` installs the program and sends it the starting values; settings
 * travel as uniforms of that program, so those made before it exists do not arrive. `paint` turns
 * a stroke into points, brings each into the canvas's coordinates and stamps those that fall on
 * it, all between one `begin` and one `end`.
 */
#include "Classes/depends/component/scribble/Scribble.h"

#include "Classes/depends/component/scribble/ScribbleShaders.h"
#include "Classes/depends/component/scribble/ScribbleUtil.h"
#include "engine/base/Log.h"
#include "engine/input/Events.h"

using namespace engine;

namespace {

constexpr double kStampsPerBrushWidth = 4;

Blend blendOf(Scribble::BrushType type, bool soft) {
    switch (type) {
        case Scribble::BrushType::Replace:
            // Only this type depends on `soft`: a soft brush is blended as in the default case, a
            // hard one replaces what is there.
            return soft ? kBlendPremultiplied : kBlendReplace;
        case Scribble::BrushType::StraightAlpha:
            return kBlendStraightAlpha;
        case Scribble::BrushType::Erase:
            return kBlendErase;
        default:
            return kBlendPremultiplied;
    }
}

}  // namespace

Scribble::~Scribble() {
    programCache().remove(getProgramName());
}

void Scribble::setBrushShader() {
    const ScribbleUtil* util = ScribbleUtil::getInstance();
    Program* program =
        util->loadGLProgram(kStandardVertexShader, getFragmentSource(), getProgramName());
    if (program == nullptr) {
        return;
    }
    // This has to come before the setters below, which reach the program through the brush.
    util->setGLProgram(brush_, program);
    setBrushAlphaTestValue(0);
    setTargetAlphaTestValue(0);
    setTargetSolid(true, 1);
    // Programs of one source share their code, so no uniform may be left to another's value.
    setAntiAliasingBrush(soft_);
    // Pictures set before there was a program could not be sent then, so they are sent now.
    sendPicture(*brush_, "brush");
    if (target_) {
        sendPicture(*target_, "target");
    }
}

void Scribble::setBrush(Texture* texture) {
    brush_->setTexture(texture);
    sendPicture(*brush_, "brush");
}

void Scribble::setBrushType(BrushType type) {
    // The blend is worked out from `soft_` as it is at this moment. Set the softness first;
    // changing it later leaves the blend alone.
    brush_->setBlend(blendOf(type, soft_));
}

void Scribble::setAntiAliasingBrush(bool soft) {
    soft_ = soft;
    setUniform("anti_aliasing_brush", static_cast<int>(soft));
}

void Scribble::setTarget(Sprite* target) {
    bindPicture(target_, target, "target");
}

void Scribble::setTargetSolid(bool solid, float rate) {
    setUniform("v_solid_brush", static_cast<int>(solid));
    setUniform("v_solid_rate", rate);
}

void Scribble::setBrushAlphaTestValue(float alpha) {
    setAlphaTest("f_alpha_value_brush", alpha);
}

void Scribble::setTargetAlphaTestValue(float alpha) {
    setAlphaTest("f_alpha_value_target", alpha);
}

void Scribble::antiAliasing(RenderTexture* canvas) {
    canvas->getTexture()->setFilter(Texture::Filter::Linear);
}

void Scribble::disAntiAliasing(RenderTexture* canvas) {
    canvas->getTexture()->setFilter(Texture::Filter::Nearest);
}

void Scribble::removeTargetObserver(const RenderTexture* canvas) {
    events().removeListeners(*canvas, kBackgroundEvent);
    events().removeListeners(*canvas, kForegroundEvent);
}

void Scribble::paint(Sprite* unused, RenderTexture* canvas, Vec2 point) {
    paint(unused, canvas, std::span(&point, 1));
}

void Scribble::paint(Sprite* unused, RenderTexture* canvas, Vec2 from, Vec2 to) {
    // A quarter of the brush's width as scaled: 80 wide at a scale of 0.5 gives a stamp every 10.
    // Height and vertical scale play no part.
    const double step = brush_->getContentSize().width / kStampsPerBrushWidth * brush_->getScaleX();
    paint(unused, canvas,
          ScribbleUtil::getInstance()->interpolate(from, to, static_cast<float>(step)));
}

void Scribble::paint(Sprite* /*unused*/, RenderTexture* canvas, std::span<const Vec2> points) {
    const bool hasBrush = brush_->getTexture() != nullptr && brush_->getProgram() != nullptr;
    if (points.empty() || !hasBrush || !hasSomethingToPaint()) {
        return;
    }
    const Sprite* sheet = canvas->getSprite();
    // Worked out once for the whole list, as the canvas stays put while it is stamped.
    const Affine toSheet = sheet->getWorldTransform().inverse();
    const Rect area({}, sheet->getContentSize());
    // Switching targets costs far more than a stamp, so the whole list shares one switch.
    canvas->begin();
    for (const Vec2 point : points) {
        // The stamp's middle decides. A point just off the sheet is skipped, even if the brush's
        // edge would have reached onto it.
        if (const Vec2 onSheet = toSheet.apply(point); area.contains(onSheet)) {
            setPaintPosition(onSheet);
            canvas->drawNode(brush_);
        }
    }
    canvas->end();
}

std::string_view Scribble::getFragmentSource() const {
    return ScribbleShader_frag;
}

void Scribble::setUniform(std::string_view name, Program::Value value) {
    // Without a program the value is dropped, not kept for later.
    if (Program* program = brush_->getProgram()) {
        program->setUniform(name, std::move(value));
    }
}

void Scribble::bindPicture(Ref<Sprite>& slot, Sprite* picture, std::string_view role) {
    if (picture == nullptr || picture->getTexture() == nullptr) {
        // A picture that is null or has no texture empties the slot, but the uniforms keep their
        // last values.
        slot.reset();
    } else if (!slot || slot->getTexture() != picture->getTexture()) {
        // Pictures are compared by texture, so setting the same one over and over sends nothing.
        // Another sprite with that texture does not take the slot either.
        slot = picture;
        sendPicture(*picture, role);
    }
}

std::string Scribble::getProgramName() const {
    return ScribbleUtil::getInstance()->createUniqueGLProgramName("kScribbleShaderName", this);
}

void Scribble::sendPicture(const Sprite& picture, std::string_view role) {
    if (picture.getTexture() != nullptr) {
        setUniform(fmt::format("s_texture_{}", role), Ref<Texture>(picture.getTexture()));
        setUniform(fmt::format("v_texSize_{}", role), picture.getContentSize().toVec2());
    }
}

void Scribble::setAlphaTest(std::string_view uniform, float alpha) {
    check(alpha >= 0 && alpha <= 1, "Apha value must in [0.0,1.0]");
    setUniform(uniform, alpha);
}

void Scribble::setPaintPosition(Vec2 point) {
    const Sprite* target = getTarget();
    const Size size = target->getContentSize();
    // Measured from the target's lower left corner, taking its position to be its centre. For a
    // target of 200 by 100 at (100, 50), the point (60, 70) stays (60, 70).
    const Vec2 onTarget = point - target->getPosition() + size.center();
    const Vec2 reach = brush_->getContentSize().center();
    // Sends the corner of the brush rather than its middle, with y counted from the top of the
    // target. With a brush of 20 by 20, the point (60, 70) on a target 100 high gives (60 - 10,
    // 100 - 70 - 10) = (50, 20).
    setUniform("v_texCoord_target", Vec2(onTarget.x - reach.x, size.height - onTarget.y - reach.y));
    brush_->setPosition(point);
}
