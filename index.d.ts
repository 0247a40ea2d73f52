/**
 * The API of vexa_electron_sdk.
 *
 * Every method is synchronous. One that takes arguments requires exactly as many as it lists, and
 * coerces none of them; otherwise it throws a TypeError and does nothing. Numbers are cut to 32
 * bits, and texts at their first zero character. Codes, modes and units are the media SDK's.
 *
 * After `destroy()` a method does nothing and returns undefined, unless it says otherwise.
 *
 * A registered callback keeps the event loop alive until it is replaced or removed, or until
 * `destroy()`. Registering something that is not a function is logged, and changes nothing.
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

  /** Enters the room `roomId`, or `strRoomId` if that is not empty. Answered by `onEnterRoom`. */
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
  /** Mixes the streams of several users into one. Answered by `onSetMixTranscodingConfig`. */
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
    mixUsers: MixUser[],
  ): void;

  // Messages

  /** Sends a command to the room. False if the SDK refuses it, or it is over 1023 UTF-8 bytes. */
  sendCustomCmdMsg(cmdId: number, msg: string, reliable: boolean, order: boolean): boolean | undefined;
  /** Embeds a message in the local video. False if the SDK refuses it. */
  sendSEIMsg(msg: string, repeat: number): boolean | undefined;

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

  // The instance, and the application's own log lines

  /** Destroys the SDK instance for all objects, and lets go of all that was registered with it. */
  destroy(): void;
  /** Writes a line to the module's log. Needs no instance. */
  writeLog(logStr: string): void;
  /** Reports a message online, if `log_key` is the positive result of the current `onEnterRoom`. */
  onlineLog(log_key: number, level: number, msg: string, more_msg: string): void;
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
  onUserVoiceVolume(users: { userId: string; volume: number }[], count: number, totalVolume: number): void;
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
