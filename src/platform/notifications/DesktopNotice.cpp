/*
 * Shows one desktop notification through libnotify and blocks until it is pressed, closed or the
 * wait runs out. The callbacks share a small state object on the caller's stack: each stops the
 * main loop, and the answer left there is returned. If the daemon offers no actions, the call
 * returns as soon as the notice is shown.
 */
#include "platform/notifications/DesktopNotice.h"

#include <algorithm>
#include <libnotify/notify.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace mibble::platform {

namespace {

struct Waiting {
    GMainLoop* loop = nullptr;
    NoticeAnswer answer = NoticeAnswer::Unanswered;
};

void OnPressed(NotifyNotification*, char*, gpointer data)
{
    auto* waiting = static_cast<Waiting*>(data);
    waiting->answer = NoticeAnswer::Pressed;
    g_main_loop_quit(waiting->loop);
}

void OnClosed(NotifyNotification*, gpointer data)
{
    auto* waiting = static_cast<Waiting*>(data);
    // Keeps an earlier press, since a close signal can follow it.
    if (waiting->answer == NoticeAnswer::Unanswered)
        waiting->answer = NoticeAnswer::Closed;
    g_main_loop_quit(waiting->loop);
}

// Leaves the answer as Unanswered, which is how the caller recognises a timeout.
gboolean OnTimeout(gpointer data)
{
    g_main_loop_quit(static_cast<Waiting*>(data)->loop);
    return G_SOURCE_REMOVE;
}

bool DaemonHasActions()
{
    GList* caps = notify_get_server_caps();
    // g_strcmp0 returns 0 on equality, which is what the search takes as a match.
    bool found = g_list_find_custom(caps, "actions", reinterpret_cast<GCompareFunc>(g_strcmp0)) != nullptr;
    g_list_free_full(caps, g_free);
    return found;
}

struct NotifySession {
    NotifySession()
    {
        if (!notify_init("Mibble"))
            throw std::runtime_error("the notification library did not start");
    }
    ~NotifySession() { notify_uninit(); }
};

} // namespace

NoticeAnswer ShowDesktopNotice(const ReminderNotice& notice, std::chrono::milliseconds wait)
{
    // Made first so that the library is shut down last, after the notification is released.
    NotifySession session;
    std::unique_ptr<NotifyNotification, void (*)(gpointer)> shown(
        notify_notification_new(notice.title.c_str(), notice.body.c_str(), notice.icon.empty() ? nullptr : notice.icon.c_str()),
        g_object_unref);
    std::unique_ptr<GMainLoop, void (*)(GMainLoop*)> loop(g_main_loop_new(nullptr, FALSE), g_main_loop_unref);
    Waiting waiting { loop.get() };
    bool pressable = DaemonHasActions();
    if (pressable)
        notify_notification_add_action(shown.get(), "default", "Open Mibble", OnPressed, &waiting, nullptr);
    g_signal_connect(shown.get(), "closed", G_CALLBACK(OnClosed), &waiting);

    GError* error = nullptr;
    if (!notify_notification_show(shown.get(), &error)) {
        // Copied before g_clear_error frees the message.
        std::string reason = error ? error->message : "unknown reason";
        g_clear_error(&error);
        throw std::runtime_error("no notification daemon took the reminder: " + reason);
    }
    if (!pressable)
        return NoticeAnswer::Unanswered;

    // A negative wait counts as 0: -5 ms ends the loop at its first chance.
    GSource* timeout = g_timeout_source_new(static_cast<guint>(std::max<std::int64_t>(wait.count(), 0)));
    g_source_set_callback(timeout, OnTimeout, &waiting, nullptr);
    // The null context is the default one, which the loop also runs on; on another context the
    // timeout would never stop it.
    g_source_attach(timeout, nullptr);
    g_main_loop_run(loop.get());
    g_source_destroy(timeout);
    g_source_unref(timeout);
    // After a timeout nobody listens for a press any more, so the notice is taken down.
    if (waiting.answer == NoticeAnswer::Unanswered)
        notify_notification_close(shown.get(), nullptr);
    return waiting.answer;
}

} // namespace mibble::platform
