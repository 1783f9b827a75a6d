# Serves the package's assets/ under https://appassets.androidplatform.net/assets/ and refuses
# everything else: any other request gets an empty 404, any navigation elsewhere is dropped.
.class final Lio/github/yarisma/Assets;
.super Landroid/webkit/WebViewClient;
.source "Assets.smali"

.field private static final TYPES:[Ljava/lang/String;

.field private final assets:Landroid/content/res/AssetManager;

# Pairs of a name's ending and its type; the module must be application/wasm for the browser
# to compile it while it streams in.
.method static constructor <clinit>()V
    .locals 16
    const-string v0, ".html"
    const-string v1, "text/html"
    const-string v2, ".js"
    const-string v3, "text/javascript"
    const-string v4, ".wasm"
    const-string v5, "application/wasm"
    const-string v6, ".woff2"
    const-string v7, "font/woff2"
    const-string v8, ".png"
    const-string v9, "image/png"
    const-string v10, ".webmanifest"
    const-string v11, "application/manifest+json"
    const-string v12, ".json"
    const-string v13, "application/json"
    const-string v14, ".css"
    const-string v15, "text/css"
    filled-new-array/range {v0 .. v15}, [Ljava/lang/String;
    move-result-object v0
    sput-object v0, Lio/github/yarisma/Assets;->TYPES:[Ljava/lang/String;
    return-void
.end method

.method constructor <init>(Landroid/content/res/AssetManager;)V
    .locals 0
    invoke-direct {p0}, Landroid/webkit/WebViewClient;-><init>()V
    iput-object p1, p0, Lio/github/yarisma/Assets;->assets:Landroid/content/res/AssetManager;
    return-void
.end method

# The asset's name inside assets/ for a request to our own origin, or null.
.method private static assetName(Landroid/webkit/WebResourceRequest;)Ljava/lang/String;
    .locals 3
    invoke-interface {p0}, Landroid/webkit/WebResourceRequest;->getUrl()Landroid/net/Uri;
    move-result-object v0
    invoke-virtual {v0}, Landroid/net/Uri;->toString()Ljava/lang/String;
    move-result-object v1
    const-string v2, "https://appassets.androidplatform.net/assets/"
    invoke-virtual {v1, v2}, Ljava/lang/String;->startsWith(Ljava/lang/String;)Z
    move-result v1
    if-eqz v1, :refused
    invoke-virtual {v0}, Landroid/net/Uri;->getPath()Ljava/lang/String;
    move-result-object v0
    # After "/assets/"; a name that climbs out of the folder is nobody's.
    const/16 v1, 0x8
    invoke-virtual {v0, v1}, Ljava/lang/String;->substring(I)Ljava/lang/String;
    move-result-object v0
    const-string v1, ".."
    invoke-virtual {v0, v1}, Ljava/lang/String;->contains(Ljava/lang/CharSequence;)Z
    move-result v1
    if-nez v1, :refused
    return-object v0
    :refused
    const/4 v0, 0x0
    return-object v0
.end method

.method private static typeOf(Ljava/lang/String;)Ljava/lang/String;
    .locals 4
    sget-object v0, Lio/github/yarisma/Assets;->TYPES:[Ljava/lang/String;
    array-length v1, v0
    const/4 v2, 0x0
    :next
    if-ge v2, v1, :unknown
    aget-object v3, v0, v2
    invoke-virtual {p0, v3}, Ljava/lang/String;->endsWith(Ljava/lang/String;)Z
    move-result v3
    add-int/lit8 v2, v2, 0x2
    if-eqz v3, :next
    add-int/lit8 v2, v2, -0x1
    aget-object v3, v0, v2
    return-object v3
    :unknown
    const-string v3, "application/octet-stream"
    return-object v3
.end method

# Text is UTF-8; the other types have no character set.
.method private static encodingOf(Ljava/lang/String;)Ljava/lang/String;
    .locals 2
    const-string v0, "text/"
    invoke-virtual {p0, v0}, Ljava/lang/String;->startsWith(Ljava/lang/String;)Z
    move-result v0
    if-nez v0, :text
    const-string v0, "json"
    invoke-virtual {p0, v0}, Ljava/lang/String;->endsWith(Ljava/lang/String;)Z
    move-result v0
    if-nez v0, :text
    const/4 v1, 0x0
    return-object v1
    :text
    const-string v1, "utf-8"
    return-object v1
.end method

.method public shouldInterceptRequest(Landroid/webkit/WebView;Landroid/webkit/WebResourceRequest;)Landroid/webkit/WebResourceResponse;
    .locals 4
    invoke-static {p2}, Lio/github/yarisma/Assets;->assetName(Landroid/webkit/WebResourceRequest;)Ljava/lang/String;
    move-result-object v0
    if-eqz v0, :refused
    :open_start
    iget-object v1, p0, Lio/github/yarisma/Assets;->assets:Landroid/content/res/AssetManager;
    invoke-virtual {v1, v0}, Landroid/content/res/AssetManager;->open(Ljava/lang/String;)Ljava/io/InputStream;
    move-result-object v1
    :open_end
    .catch Ljava/io/IOException; {:open_start .. :open_end} :refused
    invoke-static {v0}, Lio/github/yarisma/Assets;->typeOf(Ljava/lang/String;)Ljava/lang/String;
    move-result-object v2
    invoke-static {v2}, Lio/github/yarisma/Assets;->encodingOf(Ljava/lang/String;)Ljava/lang/String;
    move-result-object v3
    new-instance v0, Landroid/webkit/WebResourceResponse;
    invoke-direct {v0, v2, v3, v1}, Landroid/webkit/WebResourceResponse;-><init>(Ljava/lang/String;Ljava/lang/String;Ljava/io/InputStream;)V
    return-object v0

    # An empty 404: the request is answered here and never reaches a network.
    :refused
    const/4 v1, 0x0
    new-array v1, v1, [B
    new-instance v2, Ljava/io/ByteArrayInputStream;
    invoke-direct {v2, v1}, Ljava/io/ByteArrayInputStream;-><init>([B)V
    new-instance v0, Landroid/webkit/WebResourceResponse;
    const-string v1, "text/plain"
    const/4 v3, 0x0
    invoke-direct {v0, v1, v3, v2}, Landroid/webkit/WebResourceResponse;-><init>(Ljava/lang/String;Ljava/lang/String;Ljava/io/InputStream;)V
    const/16 v1, 0x194
    const-string v2, "Not Found"
    invoke-virtual {v0, v1, v2}, Landroid/webkit/WebResourceResponse;->setStatusCodeAndReasonPhrase(ILjava/lang/String;)V
    return-object v0
.end method

# Links and scripts may not take the page anywhere else.
.method public shouldOverrideUrlLoading(Landroid/webkit/WebView;Landroid/webkit/WebResourceRequest;)Z
    .locals 1
    invoke-static {p2}, Lio/github/yarisma/Assets;->assetName(Landroid/webkit/WebResourceRequest;)Ljava/lang/String;
    move-result-object v0
    if-nez v0, :ours
    const/4 v0, 0x1
    return v0
    :ours
    const/4 v0, 0x0
    return v0
.end method
