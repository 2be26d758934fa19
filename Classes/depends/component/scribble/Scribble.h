// A brush. It lays down no colour of its own: each stamp copies to a canvas the pixels of a
// finished picture, the target, that lie under the brush's shape. Canvas nodes own one each.
#pragma once

#include "engine/render/Program.h"
#include "engine/scene/RenderTexture.h"

#include <cstdint>
#include <span>

class Scribble {
public:
    // How a stamp mixes with what is on the canvas.
    enum class BrushType : std::uint8_t { Replace, Premultiplied, StraightAlpha, Erase };

    // Call `setBrushShader` next.
    explicit Scribble(engine::Sprite* brush) : brush_(brush) {}
    Scribble(const Scribble&) = delete;
    Scribble& operator=(const Scribble&) = delete;
    virtual ~Scribble();

    // Gives this brush a program of its own, solid and with both alpha tests at 0.
    void setBrushShader();

    engine::Sprite* getBrush() const { return brush_; }
    void setBrush(engine::Texture* texture);
    void setBrushType(BrushType type);
    // Soft edges. Set it before the type: Replace then blends rather than cutting holes.
    void setAntiAliasingBrush(bool soft);

    // Centred on its position in the canvas. A sprite of the same texture changes nothing.
    virtual void setTarget(engine::Sprite* target);
    // The picture that stamps are placed against.
    virtual engine::Sprite* getTarget() const { return target_; }

    // When not solid, an Erase stamp takes away the share `rate` of what it covers.
    void setTargetSolid(bool solid, float rate);
    // Brush pixels with this alpha or less do nothing, and neither do target pixels with less.
    void setBrushAlphaTestValue(float alpha);
    void setTargetAlphaTestValue(float alpha);

    static void antiAliasing(engine::RenderTexture* canvas);
    static void disAntiAliasing(engine::RenderTexture* canvas);
    // The canvas no longer hears of the app going to the background and coming back.
    static void removeTargetObserver(const engine::RenderTexture* canvas);

    // Points are in the space in which the canvas is placed; those off the canvas are skipped.
    void paint(engine::Sprite* unused, engine::RenderTexture* canvas, engine::Vec2 point);
    // A stamp every quarter of the brush's width.
    void paint(engine::Sprite* unused, engine::RenderTexture* canvas, engine::Vec2 from,
               engine::Vec2 to);
    void paint(engine::Sprite* unused, engine::RenderTexture* canvas,
               std::span<const engine::Vec2> points);

protected:
    virtual std::string_view getFragmentSource() const;
    virtual bool hasSomethingToPaint() const { return target_ != nullptr; }

    void setUniform(std::string_view name, engine::Program::Value value);
    // Keeps `picture` in `slot`, and hands it to the shader as s_texture_ROLE and v_texSize_ROLE.
    void bindPicture(engine::Ref<engine::Sprite>& slot, engine::Sprite* picture,
                     std::string_view role);

private:
    std::string getProgramName() const;
    void sendPicture(const engine::Sprite& picture, std::string_view role);
    void setAlphaTest(std::string_view uniform, float alpha);
    void setPaintPosition(engine::Vec2 point);

    engine::Ref<engine::Sprite> brush_;
    engine::Ref<engine::Sprite> target_;
    bool soft_ = false;
};
