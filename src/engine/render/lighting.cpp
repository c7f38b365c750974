/*
 * Tracks the enabled suns and atmospheres in one list per type: enabling a component joins its
 * list and disabling it leaves. The current one is looked up on each call rather than stored, so
 * when the newest is disabled the one enabled before it takes over.
 */
#include "engine/render/lighting.h"

#include "engine/core/class_wide.h"

namespace Engine {
namespace {

ClassWide<ActiveList<Sun>> suns;
ClassWide<ActiveList<Atmosphere>> atmospheres;

template <class T>
Ref<T> Newest(ActiveList<T>& list) {
    T* newest = nullptr;
    // Each member overwrites the one before, so the last visited wins. An empty list gives null.
    list.ForEach([&](T& member) { newest = &member; });
    return newest;
}

}  // namespace

void Sun::Reflect(Type<Sun>& type) {
    type.Field("color", &Sun::color);
    type.Field("shadowDistance", &Sun::shadowDistance);
}

Ref<Sun> Sun::Current() {
    return Newest(suns.Get());
}

void Sun::OnEnable() {
    seat.Join(suns.Get(), *this);
}

void Atmosphere::Reflect(Type<Atmosphere>& type) {
    type.Field("skybox", &Atmosphere::skybox);
    type.Field("ambientSky", &Atmosphere::ambientSky);
    type.Field("ambientGround", &Atmosphere::ambientGround);
    type.Field("fog", &Atmosphere::fog);
    type.Field("fogColor", &Atmosphere::fogColor);
    type.Field("fogStart", &Atmosphere::fogStart);
    type.Field("fogEnd", &Atmosphere::fogEnd);
    type.Field("heightFog", &Atmosphere::heightFog);
    type.Field("heightFogTop", &Atmosphere::heightFogTop);
    type.Field("heightFogBottom", &Atmosphere::heightFogBottom);
}

Atmosphere& Atmosphere::Current() {
    const Ref<Atmosphere> found = Find();
    // Once enabled, the new component is in the list, so later calls find it instead of adding
    // another.
    return found ? *found : SceneObject::Create("Atmosphere").AddComponent<Atmosphere>();
}

Ref<Atmosphere> Atmosphere::Find() {
    return Newest(atmospheres.Get());
}

void Atmosphere::OnEnable() {
    seat.Join(atmospheres.Get(), *this);
}

}  // namespace Engine
