/**
 * The API of vexa_electron_sdk.
 *
 * Every method is synchronous. One that takes arguments requires exactly as many as it lists, and
 * coerces none of them; otherwise it throws a TypeError and does nothing. Numbers are cut to 32-bit
 * integers (except by a player's `seek` and `setRate`), and texts at their first zero character.
 * Codes, modes and units are the media SDK's.
 *
 * After `destroy()` a method does nothing and returns undefined, unless it says otherwise.
 *
 * A registered callback keeps the event loop alive until it is replaced or removed, or until
 * `destroy()`; a player's, until `destroyVodPlayer`. Something other than a function in its place
 * is no error: the earlier function stays (except with `startPlayMusic`), and the rest of the
 * method takes effect.
 *
 * An exception that a callback throws is left to Node.js, and later calls still come. Node.js 20
 * only prints a deprecation warning: it never reaches `uncaughtException`.
 */

interface NodeVexaCloudConstructor {
  new (): NodeVexaCloud;
  /**
   * Creates the process's one SDK instance, or shares it if it exists. Throws an Error if the SDK
   * gives none. Also works without `new`.
   * @param version of the application's JavaScript layer, for the log
   * @param componentNO reported to the SDK with a new instance; null keeps the earlier one
   */
  new (version: string | null, componentNO: string | null): NodeVexaCloud;
  (): NodeVexaCloud;
  (version: string | null, componentNO: string | null): NodeVexaCloud;
}

export const NodeVexaCloud: NodeVexaCloudConstructor;

export interface NodeVexaCloud {
  /** The media SDK's version text. */
  getSDKVersion(): string | undefined;
  /** Sets the function for one data-rich event. Names of special and player events are ignored. */
  onEvent<Name extends keyof DataEvents>(key: Name, callback: DataEvents[Name]): void;
  /** Sets the one function that receives all special events. */
  setSpecialEventCallback(callback: SpecialEventCallback): void;

  // The room

  /** Enters a room; an empty `strRoomId` is left unset. Answered by `onEnterRoom`. */
  enterRoom(
    sdkAppId: number,
    roomId: number,
    strRoomId: string,
    userId: string,
    userSig: string,
    privateMapKey: string | null,
    businessInfo: string | null,
    role: number,
    userDefineRecordId: string | null,
    streamId: string | null,
    scene: number,
  ): void;
  /** Leaves the room. Answered by `onExitRoom`. */
  exitRoom(): void;
  /** Moves to another room; an empty text is left unset. Answered by `onSwitchRoom`. */
  switchRoom(roomId: number, strRoomId: string, userSig: string, privateMapKey: string): void;
  /** Changes the user's role. Answered by `onSwitchRole`. */
  switchRole(role: number): void;
  /** Links to a user in another room, named in the SDK's format. Answered by `onConnectOtherRoom`. */
  connectOtherRoom(params: string): void;
  /** Undoes that link. Answered by `onDisconnectOtherRoom`. */
  disconnectOtherRoom(): void;
  /** Whether remote audio and video are received without asking. */
  setDefaultStreamRecvMode(autoRecvAudio: boolean, autoRecvVideo: boolean): void;

  // Publishing

  /** Publishes the local stream under an id. Answered by `onStartPublishing`. */
  startPublishing(streamId: string, type: number): void;
  /** Answered by `onStopPublishing`. */
  stopPublishing(): void;
  /** Relays the local stream to a CDN. Answered by `onStartPublishCDNStream`. */
  startPublishCDNStream(appId: number, bizId: number, url: string): void;
  /** Answered by `onStopPublishCDNStream`. */
  stopPublishCDNStream(): void;
  /** Stops mixing. Answered by `onSetMixTranscodingConfig`. */
  setMixTranscodingConfig(mode: -1): void;
  /**
   * Mixes the streams of several users into one. Answered by `onSetMixTranscodingConfig`.
   *
   * `mixUsers` must be a plain array. A proxy of one, as UI frameworks make, mixes nobody and
   * raises nothing: pass `[...users]`.
   */
  setMixTranscodingConfig(
    mode: number,
    appId: number,
    bizId: number,
    videoWidth: number,
    videoHeight: number,
    videoBitrate: number,
    videoFramerate: number,
    videoGOP: number,
    audioSampleRate: number,
    audioBitrate: number,
    audioChannels: number,
    backgroundColor: number,
    backgroundImage: string,
    streamId: string,
    mixUsers: readonly MixUser[],
  ): void;

  // Video

  /**
   * Registers the buffer for one stream of a user; a width or height of 0 clears it. Frames are
   * announced only while there is a buffer. It must not be transferred, detached or resized while
   * registered. The four buffer methods check their arguments even without an instance.
   */
  setRemoteVideoBuffer(
    userId: string,
    buffer: Uint8Array | null,
    streamType: number,
    width: number,
    height: number,
    pixelformat: PixelFormat,
  ): void;
  /** The same for the local user's main stream. */
  setLocalVideoBuffer(
    buffer: Uint8Array | null,
    width: number,
    height: number,
    pixelformat: PixelFormat,
  ): void;
  /** Another name for `setRemoteVideoBuffer`. */
  setSubVideoBuffer(
    userId: string,
    buffer: Uint8Array | null,
    streamType: number,
    width: number,
    height: number,
    pixelformat: PixelFormat,
  ): void;
  /** The same for the camera test. */
  setCameraTestVideoBuffer(
    buffer: Uint8Array | null,
    width: number,
    height: number,
    pixelformat: PixelFormat,
  ): void;
  /** Starts the camera. Its frames go to `addLocalVideoRenderCallback`. */
  startLocalPreview(): void;
  /** Stops the camera. */
  stopLocalPreview(): void;
  /** Pauses or resumes sending a local stream. */
  muteLocalVideo(streamType: number, mute: boolean): void;
  /** Starts receiving a user's video. Its frames go to `addRemoteVideoRenderCallback`. */
  startRemoteView(userId: string, streamType: number): void;
  /** Stops receiving it. */
  stopRemoteView(userId: string, streamType: number): void;
  /** Stops receiving everyone's video. */
  stopAllRemoteView(): void;
  /** Pauses or resumes one stream of a user. */
  muteRemoteVideoStream(userId: string, streamType: number, mute: boolean): void;
  /** Pauses or resumes everyone's video. */
  muteAllRemoteVideoStreams(mute: boolean): void;
  /** How the main stream is encoded. */
  setVideoEncoderParam(
    videoResolution: number,
    resMode: number,
    videoFps: number,
    videoBitrate: number,
    minVideoBitrate: number,
    enableAdjustRes: boolean,
  ): void;
  /** What to give up first on a poor network. */
  setNetworkQosParam(preference: number, controlMode: number): void;
  /** How the local picture is rendered. */
  setLocalRenderParams(rotation: number, fillMode: number, mirrorType: number): void;
  /** How a user's picture is rendered. */
  setRemoteRenderParams(
    userId: string,
    streamType: number,
    rotation: number,
    fillMode: number,
    mirrorType: number,
  ): void;
  /** Rotates the picture that others see. */
  setVideoEncoderRotation(rotation: number): void;
  /** Mirrors the picture that others see. */
  setVideoEncoderMirror(mirror: boolean): void;
  /** Sends a second, smaller stream beside the main one. */
  enableSmallVideoStream(
    enable: boolean,
    videoResolution: number,
    resMode: number,
    videoFps: number,
    videoBitrate: number,
    minVideoBitrate: number,
    enableAdjustRes: boolean,
  ): void;
  /** Chooses between a user's main and small stream. */
  setRemoteVideoStreamType(userId: string, type: number): void;
  /** Asks for one picture. Answered by `onSnapshotComplete`. */
  snapshotVideo(userId: string, type: number): void;

  // Audio

  /** Starts the microphone. */
  startLocalAudio(quality: number): void;
  /** Stops the microphone. */
  stopLocalAudio(): void;
  /** Pauses or resumes sending the local audio. */
  muteLocalAudio(mute: boolean): void;
  /** Silences one user. */
  muteRemoteAudio(userId: string, mute: boolean): void;
  /** Silences everyone. */
  muteAllRemoteAudio(mute: boolean): void;
  /** How loud one user is played. */
  setRemoteAudioVolume(userId: string, volume: number): void;
  /** The SDK's volume for what it captures. */
  setAudioCaptureVolume(volume: number): void;
  /** That volume. */
  getAudioCaptureVolume(): number | undefined;
  /** The SDK's volume for what it plays. */
  setAudioPlayoutVolume(volume: number): void;
  /** That volume. */
  getAudioPlayoutVolume(): number | undefined;
  /** The interval of `onUserVoiceVolume`. */
  enableAudioVolumeEvaluation(interval: number): void;
  /** Records the call into a file, and returns the SDK's result code. */
  startAudioRecording(path: string, recordingContent: number): number | undefined;
  /** Ends the recording. */
  stopAudioRecording(): void;

  // Devices. A getter gives undefined if the SDK has no answer; ids are cut at 1023 bytes.

  /** The cameras. */
  getCameraDevicesList(): Device[] | undefined;
  /** Chooses a camera. */
  setCurrentCameraDevice(deviceId: string): void;
  /** The camera in use. */
  getCurrentCameraDevice(): Device | undefined;
  /** The microphones. */
  getMicDevicesList(): Device[] | undefined;
  /** Chooses a microphone. */
  setCurrentMicDevice(micId: string): void;
  /** The microphone in use. */
  getCurrentMicDevice(): Device | undefined;
  /** Its volume. */
  getCurrentMicDeviceVolume(): number | undefined;
  /** Sets its volume. */
  setCurrentMicDeviceVolume(volume: number): void;
  /** Mutes or unmutes it. */
  setCurrentMicDeviceMute(mute: boolean): void;
  /** Whether it is muted. */
  getCurrentMicDeviceMute(): boolean | undefined;
  /** The speakers. */
  getSpeakerDevicesList(): Device[] | undefined;
  /** Chooses a speaker. */
  setCurrentSpeakerDevice(speakerId: string): void;
  /** The speaker in use. */
  getCurrentSpeakerDevice(): Device | undefined;
  /** Its volume. */
  getCurrentSpeakerVolume(): number | undefined;
  /** Sets its volume. */
  setCurrentSpeakerVolume(volume: number): void;
  /** Mutes or unmutes it. */
  setCurrentSpeakerDeviceMute(mute: boolean): void;
  /** Whether it is muted. */
  getCurrentSpeakerDeviceMute(): boolean | undefined;

  // Effects and frames

  /** Sets the beauty filter. */
  setBeautyStyle(style: number, beauty: number, white: number, ruddiness: number): void;
  /** Does nothing. */
  setWaterMark(...ignored: unknown[]): void;
  /** Asks for the local frames in that format, and sets the function that hears of them. */
  addLocalVideoRenderCallback(callback: FrameCallback, pixelformate: PixelFormat): void;
  /** Undoes that. The buffer stays registered. */
  removeLocalVideoRenderCallback(): void;
  /** The same for all streams of one user. */
  addRemoteVideoRenderCallback(
    userId: string,
    callback: FrameCallback,
    pixelformate: PixelFormat,
  ): void;
  /** Undoes that. The buffers stay registered. */
  removeRemoteVideoRenderCallback(userId: string): void;

  // Screen sharing. An id is the decimal text of a signed 32-bit number.

  /** The screens and windows that can be shared, with images of the given sizes. */
  getScreenCaptureSources(
    thumbWidth: number,
    thumbHeight: number,
    iconWidth: number,
    iconHeight: number,
  ): ScreenCaptureSource[] | undefined;
  /** Chooses the source to share, the rectangle within it, and how it is captured. */
  selectScreenCaptureTarget(
    type: number,
    sourceId: string,
    sourceName: string,
    isMinimizeWindow: boolean,
    left: number,
    top: number,
    right: number,
    bottom: number,
    captureMouse: boolean,
    highlightWindow: boolean,
    highPerformance: boolean,
    highLightColor: number,
    highLightWidth: number,
    captureChildWindow: boolean,
  ): void;
  /** Starts sharing. Answered by `onScreenCaptureStarted`. */
  startScreenCapture(streamType: number): void;
  /** The same, with encoder settings. */
  startScreenCapture(
    streamType: number,
    videoResolution: number,
    resMode: number,
    videoFps: number,
    videoBitrate: number,
    minVideoBitrate: number,
    enableAdjustRes: boolean,
  ): void;
  /** Answered by `onScreenCapturePaused`. */
  pauseScreenCapture(): void;
  /** Answered by `onScreenCaptureResumed`. */
  resumeScreenCapture(): void;
  /** Answered by `onScreenCaptureStoped`. */
  stopScreenCapture(): void;
  /** How the sub-stream is encoded. */
  setSubStreamEncoderParam(
    videoResolution: number,
    resMode: number,
    videoFps: number,
    videoBitrate: number,
    minVideoBitrate: number,
    enableAdjustRes: boolean,
  ): void;
  /** How loud the sub-stream is mixed in. */
  setSubStreamMixVolume(volume: number): void;
  /** Keeps a window out of what is shared. An id of 0, or none, is logged and ignored. */
  addExcludedShareWindow(window: string): void;
  /** Undoes that. */
  removeExcludedShareWindow(window: string): void;
  /** Undoes that for all windows. */
  removeAllExcludedShareWindow(): void;
  /** Adds a window to what is shared. An id of 0, or none, is logged and ignored. */
  addIncludedShareWindow(window: string): void;
  /** Undoes that. */
  removeIncludedShareWindow(window: string): void;
  /** Undoes that for all windows. */
  removeAllIncludedShareWindow(): void;

  // Messages

  /** Sends a command to the room. False if the SDK refuses it, or it is over 1023 UTF-8 bytes. */
  sendCustomCmdMsg(
    cmdId: number,
    msg: string,
    reliable: boolean,
    order: boolean,
  ): boolean | undefined;
  /** Embeds a message in the local video. False if the SDK refuses it. */
  sendSEIMsg(msg: string, repeat: number): boolean | undefined;

  // Music

  /**
   * Plays a file under an id of the caller's choice. The three functions are held until that id is
   * played again, which lets go of all three whatever it passes, or until `destroy()`.
   */
  startPlayMusic(
    id: number,
    path: string,
    loopCount: number,
    publish: boolean,
    isShortFile: boolean,
    startTimeMS: number,
    endTimeMS: number,
    onStartCb: ((id: number, errCode: number) => void) | null | undefined,
    onPlayProgressCb:
      ((id: number, curPtsMS: number, durationMS: number) => void) | null | undefined,
    onCompleteCb: ((id: number, errCode: number) => void) | null | undefined,
  ): void;
  /** Ends a playback. */
  stopPlayMusic(id: number): void;
  /** Pauses it. */
  pausePlayMusic(id: number): void;
  /** Resumes it. */
  resumePlayMusic(id: number): void;
  /** The length of a file. */
  getMusicDurationInMS(path: string): number | undefined;
  /** Moves a playback to a position in milliseconds. */
  seekMusicToPosInTime(id: number, position: number): void;
  /** How loud all music is. */
  setAllMusicVolume(volume: number): void;
  /** How loud one playback is here. */
  setMusicPlayoutVolume(id: number, volume: number): void;
  /** How loud it is for the others. */
  setMusicPublishVolume(id: number, volume: number): void;

  // The system's sound

  /** Starts capturing the system's sound. The path, or null, goes to the SDK as it is. */
  startSystemAudioLoopback(path: string | null): void;
  /** Stops capturing it. */
  stopSystemAudioLoopback(): void;
  /** Its volume. */
  setSystemAudioLoopbackVolume(volume: number): void;

  // Tests of the network and the devices

  /**
   * Answered by `onSpeedTestResult` or `onSpeedTest`. The bandwidths count only if neither is 0.
   */
  startSpeedTest(
    appId: number,
    userId: string,
    userSig: string,
    expectedUpBandwidth: number,
    expectedDownBandwidth: number,
  ): void;
  /** Ends the speed test. */
  stopSpeedTest(): void;
  /**
   * Shows the camera in the buffer of `setCameraTestVideoBuffer`, as the user "camera_device_test".
   */
  startCameraDeviceTest(callback: FrameCallback): void;
  /** Ends the camera test, and lets go of its function. */
  stopCameraDeviceTest(): void;
  /** Reports `onTestMicVolume` at that interval. */
  startMicDeviceTest(interval: number): void;
  /** Ends the microphone test. */
  stopMicDeviceTest(): void;
  /** Plays a file, and reports `onTestSpeakerVolume`. */
  startSpeakerDeviceTest(path: string): void;
  /** Ends the speaker test. */
  stopSpeakerDeviceTest(): void;

  // The SDK's log

  /** The least level that the SDK logs; 2 in a new instance. */
  setLogLevel(level: number): void;
  /** Whether the SDK also logs to the console. */
  setConsoleEnabled(enabled: boolean): void;
  /** Whether the SDK compresses its log files. */
  setLogCompressEnabled(enabled: boolean): void;
  /** Moves the SDK's log and the module's own to this folder. */
  setLogDirPath(path: string): void;
  /** Sets the function that receives the SDK's log lines; null removes it. */
  setLogCallback(callback: ((log: string, level: number, module: string) => void) | null): void;
  /** Hands a JSON text to the SDK as it is. */
  callExperimentalAPI(jsonStr: string): void;

  // Plugins

  /**
   * Connects plugins to the local video and to `setPluginCallback`. Call it before
   * `registerPlugin`.
   */
  initializePluginManager(): void;
  /** Disconnects them from the video. They stay loaded. */
  releasePluginManager(): void;
  /**
   * Loads a library, disabled. Type 1 processes video frames. The result arrives as a plugin event.
   */
  registerPlugin(id: string, path: string, type: number): void;
  /** Keeps frames from the plugin at once, and unloads it as soon as it is idle. */
  unregisterPlugin(id: string): void;
  /** Switches a plugin on or off, if it agrees. */
  enablePlugin(id: string, enable: boolean): void;
  /** The registered plugins, in the order in which they process a frame. */
  getPlugins(): { id: string }[] | undefined;
  /** Hands a text to a plugin. */
  setPluginParameter(id: string, param: string): void;
  /**
   * Sets the function for plugin events. Loading reports 0 (done), -1 (library not loaded, or id
   * taken), -2 (export missing), -3 (no object), -4 (`init` failed) or -5 (`load` failed).
   */
  setPluginCallback(callback: (pluginId: string, code: number, message: string) => void): void;

  // The instance, and the application's own log lines

  /**
   * Destroys the SDK instance for all objects, and lets go of all that was registered with it. Log
   * lines that only memory holds are saved.
   */
  destroy(): void;
  /**
   * Writes a line to the module's log, up to the text's first zero. Needs no instance. A line holds
   * at most 4,000 bytes: a text too long for that, with the line's time and source, is dropped whole,
   * and the line holds "vexa_electron_js: " alone.
   */
  writeLog(logStr: string): void;
  /** Reports a message online, if `log_key` is the positive result of the current `onEnterRoom`. */
  onlineLog(log_key: number, level: number, msg: string, more_msg: string): void;

  // Players. They need no instance, and live until `destroyVodPlayer`.

  /**
   * A player for a media file; undefined while ten exist. It goes on playing after a page reload,
   * and keeps its place among the ten: destroy it before the page unloads.
   */
  createVodPlayer(mediaFilePath: string, repeat: boolean): VodPlayer | undefined;
  /** The same: the arguments may come in either order. */
  createVodPlayer(repeat: boolean, mediaFilePath: string): VodPlayer | undefined;
  /** Destroys a player, and lets go of its functions. Throws an Error for an unknown key. */
  destroyVodPlayer(key: number): void;
}

/** After `destroyVodPlayer` every method throws an Error. If the SDK made no player, none acts. */
export interface VodPlayer {
  readonly key: number;
  /** Starts playing. */
  start(): void;
  /** Stops playing. */
  stop(): void;
  /** Goes on after a pause. */
  resume(): void;
  /** Moves to a position in milliseconds. */
  seek(msPos: number): void;
  /** The length of the file. */
  getDuration(): bigint | undefined;
  /** The width of its picture. */
  getWidth(): number | undefined;
  /** The height of its picture. */
  getHeight(): number | undefined;
  /** Silences the player. */
  mute(mute: boolean): void;
  /** Pauses it. */
  pause(): void;
  /** How loud it plays. */
  setVolume(volume: number): void;
  /** How fast it plays. */
  setRate(rate: number): void;
  /** Connects it to the SDK instance, for publishing. */
  attachVEXA(): void;
  /** Undoes that. */
  detachVEXA(): void;
  /** Sends its picture into the room. */
  publishVideo(): void;
  /** Sends its sound into the room. */
  publishAudio(): void;
  /** Stops sending its picture. */
  unpublishVideo(): void;
  /** Stops sending its sound. */
  unpublishAudio(): void;
  /** Sets the function for its frames; null removes it. */
  setVodPlayerRenderCallback(callback: { onVodVideoFrame: VodFrameCallback } | null): void;
  /** Sets the function for its events; null removes it. */
  setVodEventCallback(callback: VodEventCallback | null): void;
}

/** Progress comes at most once in 100 milliseconds. */
export type VodEventCallback = (
  ...event:
    | [name: 'onVodPlayerStarted', msLength: number]
    | [name: 'onVodPlayerProgress', msPos: number]
    | [name: 'onVodPlayerPaused' | 'onVodPlayerResumed']
    | [name: 'onVodPlayerStoped', reason: number]
    | [name: 'onVodPlayerError', error: number]
) => void;

/** Gets the player's latest frame, which is the function's to keep. */
export type VodFrameCallback = (
  width: number,
  height: number,
  timestamp: number,
  rotation: number,
  pixels: ArrayBuffer,
) => void;

/** 1 has 12 bits for each pixel; 3 and 5 have 4 bytes. */
export type PixelFormat = 1 | 3 | 5;

/**
 * Hears of the latest frame of a stream. The local user's id is "".
 *
 * If `copied` is 1, the frame is in the registered buffer, until the SDK's thread writes the next
 * one over it. If it is 0, the frame didn't fit: register a buffer for this width and height. The
 * timestamp and the rotation are always those of the last frame that was copied.
 *
 * It is called once for each frame, however far JavaScript is behind, and the backlog runs before
 * any timer, a thousand calls at a time. So only note the frame here, and draw elsewhere, as in
 * `requestAnimationFrame`. Several calls with `copied` 0 may be queued: make a new buffer only when
 * the size has changed.
 */
export type FrameCallback = (
  userId: string,
  streamType: number,
  width: number,
  height: number,
  timestamp: number,
  rotation: number,
  copied: 0 | 1,
) => void;

export interface Device {
  deviceName: string;
  deviceId: string;
}

export interface ScreenCaptureSource {
  type: number;
  isMinimizeWindow: boolean;
  sourceId: string;
  sourceName: string;
  thumbBGRA: SourceImage;
  iconBGRA: SourceImage;
}

export interface SourceImage {
  width: number;
  height: number;
  length: number;
  /** Red, green, blue, alpha, in spite of the names `thumbBGRA` and `iconBGRA`. */
  buffer: ArrayBuffer;
}

/**
 * Receives every special event, always with nine arguments. Those that an event doesn't use are 0,
 * "" or undefined, and a boolean is 1 or 0. See {@link SpecialEvent} for what each event carries.
 */
export type SpecialEventCallback = (
  event: SpecialEvent,
  int1: number,
  int2: number,
  int3: number,
  uint1: number,
  uint2: number,
  text1: string,
  text2: string,
  bytes: ArrayBuffer | undefined,
) => void;

export type SpecialEvent =
  // int1: code, text1: message
  | 'onError'
  | 'onWarning'
  | 'onSwitchRole'
  | 'onSwitchRoom'
  | 'onDisconnectOtherRoom'
  | 'onStartPublishing'
  | 'onStopPublishing'
  | 'onStartPublishCDNStream'
  | 'onStopPublishCDNStream'
  | 'onSetMixTranscodingConfig'
  // int1: result
  | 'onEnterRoom'
  // int1: reason
  | 'onExitRoom'
  | 'onScreenCapturePaused'
  | 'onScreenCaptureResumed'
  | 'onScreenCaptureStoped'
  // int1: code, text1: userId, text2: message
  | 'onConnectOtherRoom'
  // text1: userId
  | 'onRemoteUserEnterRoom'
  | 'onUserEnter'
  | 'onFirstAudioFrame'
  // int1: reason, text1: userId
  | 'onRemoteUserLeaveRoom'
  | 'onUserExit'
  // int1: available, text1: userId
  | 'onUserVideoAvailable'
  | 'onUserSubStreamAvailable'
  | 'onUserAudioAvailable'
  // int1: streamType, int2: width, int3: height, text1: userId
  | 'onFirstVideoFrame'
  // int1: streamType
  | 'onSendFirstLocalVideoFrame'
  // int1: deviceType, int2: state, text1: deviceId
  | 'onDeviceChange'
  // uint1: volume, uint2: muted
  | 'onAudioDeviceCaptureVolumeChanged'
  | 'onAudioDevicePlayoutVolumeChanged'
  // uint1: volume
  | 'onTestMicVolume'
  | 'onTestSpeakerVolume'
  // int1: width, int2: height, int3: length, uint1: streamType, text1: userId, bytes: the image
  | 'onSnapshotComplete'
  // int1: effectId, int2: code
  | 'onAudioEffectFinished'
  // int1: code
  | 'onPlayBGMBegin'
  | 'onPlayBGMComplete'
  // uint1: progress, uint2: duration
  | 'onPlayBGMProgress'
  // nothing
  | 'onSendFirstLocalAudioFrame'
  | 'onConnectionLost'
  | 'onTryToReconnect'
  | 'onConnectionRecovery'
  | 'onCameraDidReady'
  | 'onMicDidReady'
  | 'onScreenCaptureStarted'
  | 'onScreenCaptureCovered';

/** The events of `onEvent`. An argument named `opaque` is the SDK's, passed on unchanged. */
export interface DataEvents {
  /** How loud each user is, at the interval of `enableAudioVolumeEvaluation`. */
  onUserVoiceVolume(
    users: { userId: string; volume: number }[],
    count: number,
    totalVolume: number,
  ): void;
  /** The quality of each user's network. */
  onNetworkQuality(local: NetworkQuality, remote: NetworkQuality[]): void;
  /** The SDK's regular report. */
  onStatistics(statistics: Statistics): void;
  /** Another user's `sendCustomCmdMsg`. */
  onRecvCustomCmdMsg(userId: string, cmdId: number, opaque: number, message: string): void;
  /** Commands of that user were lost. */
  onMissCustomCmdMsg(userId: string, cmdId: number, opaque1: number, opaque2: number): void;
  /** Another user's `sendSEIMsg`. */
  onRecvSEIMsg(userId: string, message: string): void;
  /** One result of a speed test with several. */
  onSpeedTest(result: SpeedTest, finishedCount: number, totalCount: number): void;
  /** The result of a speed test. */
  onSpeedTestResult(result: SpeedTestResult): void;
}

export interface MixUser {
  userId: string;
  /** Left unset if empty. */
  roomId: string;
  rect: { left: number; top: number; right: number; bottom: number };
  zOrder: number;
  pureAudio: boolean;
  streamType: number;
}

export interface NetworkQuality {
  userId: string;
  quality: number;
}

export interface Statistics {
  upLoss: number;
  downLoss: number;
  appCpu: number;
  systemCpu: number;
  rtt: number;
  /** Starts again from 0 after 4,294,967,295. */
  sentBytes: number;
  /** Likewise. */
  receivedBytes: number;
  localStatisticsArray: StreamStatistics[];
  localStatisticsArraySize: number;
  remoteStatisticsArray: RemoteStreamStatistics[];
  remoteStatisticsArraySize: number;
}

export interface StreamStatistics {
  width: number;
  height: number;
  frameRate: number;
  videoBitrate: number;
  audioSampleRate: number;
  audioBitrate: number;
  streamType: number;
}

export interface RemoteStreamStatistics extends StreamStatistics {
  userId: string;
  finalLoss: number;
  jitterBufferDelay: number;
  audioTotalBlockTime: number;
  audioBlockRate: number;
  videoTotalBlockTime: number;
  videoBlockRate: number;
}

export interface SpeedTest {
  ip: string;
  quality: number;
  upLostRate: number;
  downLostRate: number;
  rtt: number;
}

export interface SpeedTestResult extends SpeedTest {
  success: boolean;
  errMsg: string;
  availableUpBandwidth: number;
  availableDownBandwidth: number;
}
