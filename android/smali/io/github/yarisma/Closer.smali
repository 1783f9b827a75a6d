# The page's window.close() (the game quitting from its win screen) finishes the activity.
.class final Lio/github/yarisma/Closer;
.super Landroid/webkit/WebChromeClient;
.source "Closer.smali"

.field private final activity:Landroid/app/Activity;

.method constructor <init>(Landroid/app/Activity;)V
    .locals 0
    invoke-direct {p0}, Landroid/webkit/WebChromeClient;-><init>()V
    iput-object p1, p0, Lio/github/yarisma/Closer;->activity:Landroid/app/Activity;
    return-void
.end method

.method public onCloseWindow(Landroid/webkit/WebView;)V
    .locals 1
    iget-object v0, p0, Lio/github/yarisma/Closer;->activity:Landroid/app/Activity;
    invoke-virtual {v0}, Landroid/app/Activity;->finish()V
    return-void
.end method
