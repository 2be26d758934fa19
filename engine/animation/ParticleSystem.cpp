/*
 * Throws out particles at a steady rate, moves them, and draws each as a quad of one shared
 * picture. The style is read once by init() and gives ranges, from which throwOne() draws each
 * particle's values by chance. Each update ages the living particles first and then emits new
 * ones, so a new particle is first drawn at age zero. Fractions of a particle are carried in owed_
 * from tick to tick, which keeps the rate right whatever the tick length.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/animation/KeyTrack.h"
#include "engine/animation/PictureField.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/storage/JsonFile.h"

#include <algorithm>

namespace engine {

// Each range holds its least value in x and its greatest in y.
struct ParticleStyle {
    Ref<Texture> texture;
    Blend blend;
    float rate = 0;
    Vec2 area;
    Vec2 life;
    Vec2 direction;
    Vec2 speed;
    Vec2 size;
    Vec2 rotation;
    Vec2 spin;
    Vec2 gravity;
    float drag = 0;
    std::vector<Color> colors;
    KeyTrack<float> growth;
    KeyTrack<float> opacity;
};

struct ParticleSystem::Particle {
    Vec2 source;  // Where the emitter stood, in its parent's space.
    Vec2 position;
    Vec2 velocity;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float life = 0;
    float age = 0;
    Color color;
};

namespace {

// Sparkles have their own dice, so that changing one never changes what the game draws by chance.
Random& dice() {
    static Random random;
    return random;
}

float within(Vec2 range) {
    // A range of equal ends gives that value, and a range left out of the file as zeros gives
    // zero.
    return std::lerp(range.x, range.y, dice().uniform());
}

ParticleStyle readStyle(const JsonValue& file) {
    ParticleStyle style;
    style.blend = file["additive"].flag(false) ? kBlendAdditive : kBlendPremultiplied;
    style.rate = std::max(file["rate"].number(0), 0.0F);
    style.area = file["area"].point({});
    style.life = file["life"].point();
    style.direction = file["direction"].point({0, 360});
    style.speed = file["speed"].point({});
    style.size = file["size"].point();
    style.rotation = file["rotation"].point({});
    style.spin = file["spin"].point({});
    style.gravity = file["gravity"].point({});
    style.drag = std::max(file["drag"].number(0), 0.0F);
    for (const JsonValue& color : file["colours"].items()) {
        style.colors.push_back(color.color());
    }
    // throwOne() picks from this list by index, so it must hold at least one colour.
    if (style.colors.empty()) {
        style.colors.push_back(kWhite);
    }
    style.growth = KeyTrack<float>(file["growth"]);
    style.opacity = KeyTrack<float>(file["opacity"]);
    style.texture = requirePicture(file["picture"]);
    return style;
}

}  // namespace

ParticleSystem::ParticleSystem() = default;
// Defined here because the header only declares ParticleStyle and Particle, and destroying them
// needs their full types.
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::init(const std::string& path) {
    return readJsonFile(path, [this](const JsonValue& file) {
        duration_ = file["duration"].number(0);
        // A burst is simply owed from the start, so the first tick throws it along with what the
        // rate adds.
        owed_ = std::max(file["burst"].number(0), 0.0F);
        style_ = std::make_unique<ParticleStyle>(readStyle(file));
    });
}

int ParticleSystem::getParticleCount() const {
    return static_cast<int>(particles_.size());
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    age(seconds);
    if (emitting_) {
        // Ageing has already dropped the dead, so the branch below sees an empty list in the very
        // tick the last one dies.
        emitFor(seconds);
    } else if (particles_.empty() && removesWhenFinished_) {
        removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& renderer, const Affine& transform) {
    // A transform with a zero scale has no inverse, which is needed below.
    if (getScaleX() == 0 || getScaleY() == 0) {
        return;
    }
    const Material material{style_->texture, style_->blend};
    const Rect picture = style_->texture->getRect();
    const Affine fromParent = getTransform().inverse();
    for (const Particle& particle : particles_) {
        const float share = particle.age / particle.life;
        // The width follows the particle's size and the height keeps the picture's proportions:
        // size 8 with growth 2 on a 32 by 16 picture gives 16 by 8.
        const Size size =
            picture.size * (particle.size * style_->growth.at(share, 1) / picture.size.width);
        const float opacity = std::clamp(style_->opacity.at(share, 1), 0.0F, 1.0F);
        const Color tint = particle.color.withAlpha(static_cast<int>(255 * opacity));
        // Undoes the emitter's present place, which `transform` puts back, so the source stays
        // fixed in the parent. Thrown at (0, 0) from an emitter now at (10, 0), it lies at (-10,
        // 0) here.
        const Vec2 center = fromParent.apply(particle.source) + particle.position;
        renderer.drawQuad(
            material, transform * Affine::translation(center) * Affine::rotation(particle.rotation),
            {-size.center(), size}, picture, tint * getDisplayedColor());
    }
}

void ParticleSystem::age(float seconds) {
    // Exponential decay, so two half ticks slow a particle by the same factor as one whole tick.
    // No drag gives 1.
    const float speedKept = std::exp(-style_->drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + style_->gravity * seconds) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Keeps age below life for all that remain, so the share of life in draw() stays under 1.
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::emitFor(float seconds) {
    // A negative duration never ends. A duration of zero ends on the first tick, with only the
    // burst thrown.
    const bool ends = duration_ >= 0 && elapsed_ + seconds >= duration_;
    // The last tick counts only the time left before the end, not its whole length.
    owed_ += style_->rate * (ends ? std::max(duration_ - elapsed_, 0.0F) : seconds);
    elapsed_ += seconds;
    emitting_ = !ends;
    // At rate 25 a tick of 0.1 seconds owes 2.5: two are thrown and 0.5 is carried on. The last
    // tick rounds instead, as there is no later one to carry to.
    const float due = ends ? std::round(owed_) : std::floor(owed_);
    owed_ -= due;
    const auto room = static_cast<float>(kMaxParticles - getParticleCount());
    // Whatever is due beyond the room left is dropped, as owed_ has already been reduced by it.
    for (auto count = static_cast<int>(std::min(due, room)); count > 0; --count) {
        particles_.push_back(throwOne());
    }
}

ParticleSystem::Particle ParticleSystem::throwOne() const {
    constexpr float kShortestLife = 0.01F;
    const float direction = toRadians(within(style_->direction));
    const Vec2 reach = style_->area / 2;
    return {.source = getPosition(),
            .position = {within({-reach.x, reach.x}), within({-reach.y, reach.y})},
            .velocity = Vec2(std::cos(direction), std::sin(direction)) * within(style_->speed),
            .size = within(style_->size),
            .rotation = within(style_->rotation),
            .spin = within(style_->spin),
            .life = std::max(within(style_->life), kShortestLife),
            .color = style_->colors[dice().below(static_cast<int>(style_->colors.size()))]};
}

}  // namespace engine
