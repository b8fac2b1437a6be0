/*
 * Tracks the current application, holds the shared launch settings and gives the director its
 * view.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace lantern {

namespace {

Application* currentApplication = nullptr;

} // namespace

LaunchSettings& launchSettings()
{
    static LaunchSettings settings;
    return settings;
}

Application::Application()
{
    currentApplication = this;
}

Application::~Application()
{
    // If a newer application has already taken the place, destroying the older one must leave the
    // pointer alone.
    if (currentApplication == this)
        currentApplication = nullptr;
}

Application* Application::current()
{
    return currentApplication;
}

void Application::createView(std::string name)
{
    const Surface* surface = Surface::current();
    // Without a surface, expect logs the misuse and the director's view stays as it was.
    if (expect(surface != nullptr, "Application", "a view needs an open surface"))
        director().setView({std::move(name), surface->frameSize()});
}

} // namespace lantern
