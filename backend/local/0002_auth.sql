-- Authentication on plain PostgreSQL, shaped like the hosted service's auth
-- schema: the same tables and helper functions that policies use, and one
-- function per authentication endpoint. The functions answer with the JSON
-- that the hosted endpoints send, errors included ({"code": <http status>,
-- "error_code": ..., "msg": ...}), so that the client reads both alike.
-- Local only; every statement is safe to run again.

create schema if not exists auth;
grant usage on schema auth to anon, authenticated, service_role, authenticator;

-- One row of settings. Tests and developers change it with plain SQL.
create table if not exists auth.settings (
  id boolean primary key default true check (id),
  -- No mail can be sent here, so new addresses count as confirmed by default.
  mailer_autoconfirm boolean not null default true,
  anonymous_sign_ins boolean not null default true,
  password_min_length integer not null default 6,
  bcrypt_cost integer not null default 10 check (bcrypt_cost between 4 and 16),
  access_token_lifetime_seconds integer not null default 3600 check (access_token_lifetime_seconds > 0),
  -- Mails (confirmation, recovery) one address may receive per hour.
  email_sends_per_hour integer not null default 4,
  -- Failed password sign-ins of one address from one client within five minutes.
  failed_sign_ins_per_5_minutes integer not null default 30
);
-- Settings added later (a backend created earlier gets them here).
alter table auth.settings
  -- Failed password sign-ins of one client, whatever the addresses, within five minutes.
  add column if not exists failed_sign_ins_per_client_per_5_minutes integer not null default 100,
  -- Sign-ups and guest sign-ins of one client per hour.
  add column if not exists sign_ups_per_client_per_hour integer not null default 30,
  add column if not exists anonymous_sign_ins_per_client_per_hour integer not null default 30,
  -- A refresh token not used for this long has expired (30 days).
  add column if not exists refresh_token_idle_seconds integer not null default 2592000,
  -- A used refresh token presented again within this time is a retry after a
  -- lost answer and is answered again; later it ends the session.
  add column if not exists refresh_token_reuse_seconds integer not null default 10,
  -- A change of e-mail address or password needs the current password, or a
  -- sign-in (a new session) no longer ago than this.
  add column if not exists reauthentication_seconds integer not null default 900;
insert into auth.settings default values on conflict do nothing;
revoke all on auth.settings from public;

create table if not exists auth.users (
  instance_id uuid,
  id uuid primary key default gen_random_uuid(),
  aud varchar(255) not null default 'authenticated',
  role varchar(255) not null default 'authenticated',
  email varchar(255),
  encrypted_password varchar(255),
  email_confirmed_at timestamptz,
  confirmation_sent_at timestamptz,
  recovery_sent_at timestamptz,
  email_change varchar(255),
  email_change_sent_at timestamptz,
  last_sign_in_at timestamptz,
  raw_app_meta_data jsonb not null default '{}',
  raw_user_meta_data jsonb not null default '{}',
  is_anonymous boolean not null default false,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  confirmed_at timestamptz generated always as (email_confirmed_at) stored
);
create unique index if not exists users_email_key on auth.users (lower(email)) where email is not null;
revoke all on auth.users from public;

-- Tokens are 256 random bits handed to the client once; only their SHA-256
-- digests are kept, so a copy of this table cannot be replayed.
create table if not exists auth.sessions (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null references auth.users (id) on delete cascade,
  access_token_hash bytea not null unique,
  access_expires_at timestamptz not null,
  created_at timestamptz not null default now(),
  refreshed_at timestamptz
);
create index if not exists sessions_user_id_idx on auth.sessions (user_id);
revoke all on auth.sessions from public;

-- Every refresh token ever issued for a session; a used one is revoked, and
-- presenting it again ends the session (a sign of a stolen token).
create table if not exists auth.refresh_tokens (
  token_hash bytea primary key,
  session_id uuid not null references auth.sessions (id) on delete cascade,
  revoked boolean not null default false,
  created_at timestamptz not null default now()
);
alter table auth.refresh_tokens add column if not exists revoked_at timestamptz;
create index if not exists refresh_tokens_session_id_idx on auth.refresh_tokens (session_id);
revoke all on auth.refresh_tokens from public;

-- Failed sign-ins, for the rate limits: per address and client, and per client.
create table if not exists auth.failed_sign_ins (
  id bigint generated always as identity primary key,
  email text not null,
  created_at timestamptz not null default now()
);
alter table auth.failed_sign_ins add column if not exists client text not null default '';
create index if not exists failed_sign_ins_email_idx on auth.failed_sign_ins (email, created_at);
create index if not exists failed_sign_ins_client_idx on auth.failed_sign_ins (client, created_at);
revoke all on auth.failed_sign_ins from public;

-- Requests that are limited per hour: sign-ups and guest sign-ins per client
-- ('sign_up', 'anonymous'), mails per address ('mail': every request for a
-- mail counts, whether the address has an account or not).
create table if not exists auth.rate_events (
  kind text not null,
  key text not null,
  created_at timestamptz not null default now()
);
create index if not exists rate_events_key_idx on auth.rate_events (kind, key, created_at);
revoke all on auth.rate_events from public;

-- Mails that the hosted service would send; recorded, since none can be sent here.
create table if not exists auth.mail_outbox (
  id bigint generated always as identity primary key,
  kind text not null check (kind in ('signup', 'recovery', 'email_change')),
  email text not null,
  redirect_to text,
  created_at timestamptz not null default now()
);
create index if not exists mail_outbox_email_idx on auth.mail_outbox (email, created_at);
revoke all on auth.mail_outbox from public;

-- The helpers that row-level security policies call, as on the hosted service.
create or replace function auth.jwt() returns jsonb
language sql stable as $$
  select coalesce(nullif(current_setting('request.jwt.claim', true), ''),
                  nullif(current_setting('request.jwt.claims', true), ''))::jsonb
$$;

create or replace function auth.uid() returns uuid
language sql stable as $$
  select coalesce(nullif(current_setting('request.jwt.claim.sub', true), ''),
                  (nullif(current_setting('request.jwt.claims', true), '')::jsonb ->> 'sub'))::uuid
$$;

create or replace function auth.role() returns text
language sql stable as $$
  select coalesce(nullif(current_setting('request.jwt.claim.role', true), ''),
                  (nullif(current_setting('request.jwt.claims', true), '')::jsonb ->> 'role'))::text
$$;

create or replace function auth.email() returns text
language sql stable as $$
  select coalesce(nullif(current_setting('request.jwt.claim.email', true), ''),
                  (nullif(current_setting('request.jwt.claims', true), '')::jsonb ->> 'email'))::text
$$;

grant execute on function auth.jwt(), auth.uid(), auth.role(), auth.email()
  to anon, authenticated, service_role;

-- Internal helpers -----------------------------------------------------------

create or replace function auth._error(p_status integer, p_code text, p_message text) returns jsonb
language sql immutable as $$
  select jsonb_build_object('code', p_status, 'error_code', p_code, 'msg', p_message)
$$;

create or replace function auth._token() returns text
language sql volatile as $$
  select encode(extensions.gen_random_bytes(32), 'hex')
$$;

create or replace function auth._digest(p_token text) returns bytea
language sql immutable as $$
  select extensions.digest(p_token, 'sha256')
$$;

create or replace function auth._valid_email(p_email text) returns boolean
language sql immutable as $$
  select p_email is not null and length(p_email) <= 255
         and p_email ~ '^[^@[:space:]]+@[^@[:space:]]+\.[^@[:space:]]+$'
$$;

create or replace function auth._user_json(u auth.users) returns jsonb
language sql stable as $$
  select jsonb_build_object(
    'id', u.id,
    'aud', u.aud,
    'role', u.role,
    'email', coalesce(u.email, ''),
    'phone', '',
    'email_confirmed_at', u.email_confirmed_at,
    'confirmed_at', u.confirmed_at,
    'confirmation_sent_at', u.confirmation_sent_at,
    'recovery_sent_at', u.recovery_sent_at,
    'new_email', u.email_change,
    'email_change_sent_at', u.email_change_sent_at,
    'last_sign_in_at', u.last_sign_in_at,
    'app_metadata', u.raw_app_meta_data,
    'user_metadata', u.raw_user_meta_data,
    'identities', '[]'::jsonb,
    'created_at', u.created_at,
    'updated_at', u.updated_at,
    'is_anonymous', u.is_anonymous)
$$;

-- Opens a session for the user and answers with the hosted token response.
create or replace function auth._issue_session(p_user_id uuid) returns jsonb
language plpgsql volatile set search_path = auth, pg_temp as $$
declare
  v_lifetime integer;
  v_access text := auth._token();
  v_refresh text := auth._token();
  v_expires timestamptz;
  v_session uuid;
  u auth.users;
begin
  select access_token_lifetime_seconds into v_lifetime from auth.settings;
  v_expires := now() + make_interval(secs => v_lifetime);
  update auth.users set last_sign_in_at = now() where id = p_user_id returning * into u;
  insert into auth.sessions (user_id, access_token_hash, access_expires_at)
    values (p_user_id, auth._digest(v_access), v_expires)
    returning id into v_session;
  insert into auth.refresh_tokens (token_hash, session_id) values (auth._digest(v_refresh), v_session);
  return jsonb_build_object(
    'access_token', v_access,
    'token_type', 'bearer',
    'expires_in', v_lifetime,
    'expires_at', floor(extract(epoch from v_expires))::bigint,
    'refresh_token', v_refresh,
    'user', auth._user_json(u));
end
$$;

-- The client a request comes from, as the transport names it in
-- begin_request (the hosted service uses the caller's address).
create or replace function auth._client() returns text
language sql stable as $$
  select coalesce(nullif(current_setting('request.client', true), ''), 'unknown')
$$;

-- Whether the per-client limits apply: to every request of the application's
-- login, not to the owner's own statements (fixtures, loaders, tools).
create or replace function auth._limits_apply() returns boolean
language sql stable set search_path = pg_catalog as $$
  select not coalesce((select rolsuper from pg_roles where rolname = session_user), false)
$$;

-- Answers whether one more request of its kind and key stays within p_limit
-- in the last p_window, and records it when it does. Requests of one key are
-- counted one at a time, so that concurrent ones cannot pass together.
create or replace function auth._rate_take(p_kind text, p_key text, p_limit integer, p_window interval)
returns boolean
language plpgsql volatile set search_path = auth, pg_temp as $$
begin
  perform pg_advisory_xact_lock(hashtextextended(p_kind || ':' || p_key, 0));
  delete from auth.rate_events where kind = p_kind and key = p_key and created_at <= now() - p_window;
  if (select count(*) from auth.rate_events where kind = p_kind and key = p_key) >= p_limit then
    return false;
  end if;
  insert into auth.rate_events (kind, key) values (p_kind, p_key);
  return true;
end
$$;

-- Mails one address may receive per hour; every request for a mail counts,
-- so that the answer is the same whether the address has an account or not.
create or replace function auth._mail_allowed(p_email text) returns boolean
language sql volatile set search_path = auth, pg_temp as $$
  select auth._rate_take('mail', p_email, (select email_sends_per_hour from auth.settings), interval '1 hour')
$$;

-- Why a new password cannot be used, or null. bcrypt reads only the first 72
-- bytes of a password, so a longer one is refused rather than cut.
create or replace function auth._password_problem(p_password text) returns jsonb
language sql stable set search_path = auth, pg_temp as $$
  select case
    when length(p_password) < s.password_min_length then
      auth._error(422, 'weak_password', format('Password should be at least %s characters.', s.password_min_length))
    when p_password !~ '[^[:space:]]' then
      auth._error(422, 'weak_password', 'Password should contain characters other than spaces.')
    when octet_length(p_password) > 72 then
      auth._error(422, 'weak_password', 'Password should be at most 72 bytes long.')
  end
  from auth.settings s
$$;

-- User metadata is kept small: 16 KiB as JSON text.
create or replace function auth._metadata_problem(p_data jsonb) returns jsonb
language sql immutable as $$
  select case when p_data is not null and octet_length(p_data::text) > 16384 then
    auth._error(422, 'validation_failed', 'User metadata is larger than 16 KiB') end
$$;

-- The failed password sign-ins of an address from this client, or of this
-- client, over the limits of the last five minutes.
create or replace function auth._sign_ins_limited(p_email text) returns boolean
language sql stable set search_path = auth, pg_temp as $$
  select auth._limits_apply() and (
    (select count(*) from auth.failed_sign_ins f
     where f.email = p_email and f.client = auth._client() and f.created_at > now() - interval '5 minutes')
      >= (select failed_sign_ins_per_5_minutes from auth.settings)
    or (select count(*) from auth.failed_sign_ins f
        where f.client = auth._client() and f.created_at > now() - interval '5 minutes')
      >= (select failed_sign_ins_per_client_per_5_minutes from auth.settings))
$$;

create or replace function auth._sign_in_failed(p_email text) returns void
language sql volatile set search_path = auth, pg_temp as $$
  insert into auth.failed_sign_ins (email, client) values (p_email, auth._client())
$$;

-- The claims of the verified session of the current request, or null.
create or replace function auth._session_id() returns uuid
language sql stable as $$
  select (nullif(current_setting('request.jwt.claims', true), '')::jsonb ->> 'session_id')::uuid
$$;

-- Request verification -------------------------------------------------------

-- Called by the local transport at the start of every request, as the
-- connection's own role, before it switches to the role returned here: the
-- access token is checked against the stored digests and its claims become the
-- request's claims, so that auth.uid() and the policies work as hosted.
-- p_client names the client the request comes from (the per-client limits of
-- the endpoints count by it, as the hosted service counts by address).
drop function if exists auth.begin_request(text);
create or replace function auth.begin_request(p_access_token text, p_client text default null) returns text
language plpgsql volatile security definer set search_path = auth, pg_temp as $$
declare
  s auth.sessions;
  u auth.users;
begin
  perform set_config('request.client', left(coalesce(p_client, ''), 64), true);
  -- The hosted service's limits for the two roles: a runaway query ends
  -- instead of holding up every request behind it.
  if p_access_token is null or p_access_token = '' then
    perform set_config('statement_timeout', '3s', true);
    perform set_config('request.jwt.claims', '{"role":"anon"}', true);
    return 'anon';
  end if;
  perform set_config('statement_timeout', '8s', true);
  select * into s from auth.sessions where access_token_hash = auth._digest(p_access_token);
  if not found then
    raise exception using errcode = 'QAUTH', detail = '403', hint = 'bad_jwt',
      message = 'invalid JWT: unable to parse or verify signature, token is malformed';
  end if;
  if s.access_expires_at <= clock_timestamp() then
    raise exception using errcode = 'QAUTH', detail = '403', hint = 'bad_jwt',
      message = 'invalid JWT: unable to parse or verify signature, token has invalid claims: token is expired';
  end if;
  select * into u from auth.users where id = s.user_id;
  perform set_config('request.jwt.claims', jsonb_build_object(
      'sub', u.id,
      'role', 'authenticated',
      'aud', 'authenticated',
      'email', coalesce(u.email, ''),
      'phone', '',
      'is_anonymous', u.is_anonymous,
      'session_id', s.id,
      'exp', floor(extract(epoch from s.access_expires_at))::bigint,
      'aal', 'aal1',
      'app_metadata', u.raw_app_meta_data,
      'user_metadata', u.raw_user_meta_data)::text, true);
  return 'authenticated';
end
$$;
revoke all on function auth.begin_request(text, text) from public;
grant execute on function auth.begin_request(text, text) to authenticator;

-- Endpoints ------------------------------------------------------------------

create or replace function auth.sign_up(p_email text, p_password text, p_data jsonb default null)
returns jsonb
language plpgsql volatile security definer set search_path = auth, pg_temp as $$
declare
  cfg auth.settings;
  v_email text := lower(btrim(p_email));
  u auth.users;
begin
  select * into cfg from auth.settings;
  if not auth._valid_email(v_email) then
    return auth._error(400, 'validation_failed', 'Unable to validate email address: invalid format');
  end if;
  if p_password is null or p_password = '' then
    return auth._error(422, 'validation_failed', 'Signup requires a valid password');
  end if;
  if auth._password_problem(p_password) is not null then
    return auth._password_problem(p_password);
  end if;
  if auth._metadata_problem(p_data) is not null then
    return auth._metadata_problem(p_data);
  end if;
  if auth._limits_apply()
     and not auth._rate_take('sign_up', auth._client(), cfg.sign_ups_per_client_per_hour, interval '1 hour') then
    return auth._error(429, 'over_request_rate_limit', 'Request rate limit reached');
  end if;
  if not cfg.mailer_autoconfirm and not auth._mail_allowed(v_email) then
    return auth._error(429, 'over_email_send_rate_limit', 'Email rate limit exceeded');
  end if;

  select * into u from auth.users where lower(email) = v_email;
  if found then
    -- A new address signs in at once when no confirmation is asked, so then
    -- a taken address cannot be hidden. When a confirmation is asked, the
    -- answer looks like that of a new sign-up (a user without a session, after
    -- the same hashing time); an address not yet confirmed gets its mail again.
    if cfg.mailer_autoconfirm then
      return auth._error(422, 'user_already_exists', 'User already registered');
    end if;
    perform extensions.crypt(p_password, extensions.gen_salt('bf', cfg.bcrypt_cost));
    if u.email_confirmed_at is null then
      insert into auth.mail_outbox (kind, email) values ('signup', v_email);
      update auth.users set confirmation_sent_at = now() where id = u.id;
    end if;
    u := null;
    u.id := gen_random_uuid();
    u.aud := 'authenticated';
    u.role := 'authenticated';
    u.email := v_email;
    u.confirmation_sent_at := now();
    u.raw_app_meta_data := '{"provider": "email", "providers": ["email"]}';
    u.raw_user_meta_data := coalesce(p_data, '{}');
    u.is_anonymous := false;
    u.created_at := now();
    u.updated_at := now();
    return auth._user_json(u);
  end if;

  insert into auth.users (email, encrypted_password, email_confirmed_at, confirmation_sent_at,
                          raw_app_meta_data, raw_user_meta_data)
  values (v_email,
          extensions.crypt(p_password, extensions.gen_salt('bf', cfg.bcrypt_cost)),
          case when cfg.mailer_autoconfirm then now() end,
          case when cfg.mailer_autoconfirm then null else now() end,
          '{"provider": "email", "providers": ["email"]}',
          coalesce(p_data, '{}'))
  returning * into u;

  if cfg.mailer_autoconfirm then
    return auth._issue_session(u.id);
  end if;
  insert into auth.mail_outbox (kind, email) values ('signup', v_email);
  return auth._user_json(u);
end
$$;

-- Failed sign-ins are limited per address and client and per client, each
-- over the last five minutes: a wrong guess from elsewhere never locks the
-- owner's own client out, and a lock ends by itself.
create or replace function auth.sign_in_with_password(p_email text, p_password text) returns jsonb
language plpgsql volatile security definer set search_path = auth, pg_temp as $$
declare
  cfg auth.settings;
  v_email text := coalesce(lower(btrim(p_email)), '');
  u auth.users;
  v_ok boolean;
begin
  select * into cfg from auth.settings;
  if auth._sign_ins_limited(v_email) then
    return auth._error(429, 'over_request_rate_limit', 'Request rate limit reached');
  end if;

  select * into u from auth.users where lower(email) = v_email and not is_anonymous;
  if found and u.encrypted_password is not null then
    v_ok := u.encrypted_password = extensions.crypt(coalesce(p_password, ''), u.encrypted_password);
  else
    -- Spend the same time as a real check, so that timing does not tell
    -- which addresses have accounts.
    perform extensions.crypt(coalesce(p_password, ''), extensions.gen_salt('bf', cfg.bcrypt_cost));
    v_ok := false;
  end if;
  if not v_ok then
    perform auth._sign_in_failed(v_email);
    return auth._error(400, 'invalid_credentials', 'Invalid login credentials');
  end if;
  -- A hash made before the hashing cost changed is made again at the current
  -- cost, so that checking a real password takes as long as the check spent
  -- on an unknown address above.
  if substring(u.encrypted_password from '^\$2[abxy]?\$([0-9]+)\$')::integer is distinct from cfg.bcrypt_cost then
    update auth.users
    set encrypted_password = extensions.crypt(p_password, extensions.gen_salt('bf', cfg.bcrypt_cost))
    where id = u.id;
  end if;
  if u.email_confirmed_at is null then
    return auth._error(400, 'email_not_confirmed', 'Email not confirmed');
  end if;
  return auth._issue_session(u.id);
end
$$;

create or replace function auth.sign_in_anonymously(p_data jsonb default null) returns jsonb
language plpgsql volatile security definer set search_path = auth, pg_temp as $$
declare
  v_id uuid;
begin
  if not (select anonymous_sign_ins from auth.settings) then
    return auth._error(422, 'anonymous_provider_disabled', 'Anonymous sign-ins are disabled');
  end if;
  if auth._metadata_problem(p_data) is not null then
    return auth._metadata_problem(p_data);
  end if;
  if auth._limits_apply()
     and not auth._rate_take('anonymous', auth._client(),
                             (select anonymous_sign_ins_per_client_per_hour from auth.settings), interval '1 hour') then
    return auth._error(429, 'over_request_rate_limit', 'Request rate limit reached');
  end if;
  insert into auth.users (is_anonymous, raw_app_meta_data, raw_user_meta_data)
  values (true, '{"provider": "anonymous", "providers": ["anonymous"]}', coalesce(p_data, '{}'))
  returning id into v_id;
  return auth._issue_session(v_id);
end
$$;

create or replace function auth.get_user() returns jsonb
language plpgsql stable security definer set search_path = auth, pg_temp as $$
declare
  u auth.users;
begin
  select * into u from auth.users where id = auth.uid();
  if not found then
    return auth._error(403, 'user_not_found', 'User from sub claim in JWT does not exist');
  end if;
  return auth._user_json(u);
end
$$;

-- Changes the signed-in user. A guest keeps its id when it gets an e-mail
-- address and a password, so every row written under that id stays its own.
-- A member's new address or password needs the current password
-- (p_current_password) or a sign-in no longer ago than the settings allow; a
-- new password ends every other session of the user.
drop function if exists auth.update_user(text, text, jsonb);
create or replace function auth.update_user(p_email text default null, p_password text default null,
                                            p_data jsonb default null, p_current_password text default null)
returns jsonb
language plpgsql volatile security definer set search_path = auth, pg_temp as $$
declare
  cfg auth.settings;
  u auth.users;
  v_email text := lower(btrim(p_email));
  v_new_email boolean;
  v_signed_in_at timestamptz;
begin
  select * into cfg from auth.settings;
  if auth.uid() is null then
    return auth._error(401, 'no_authorization', 'This endpoint requires a valid Bearer token');
  end if;
  select * into u from auth.users where id = auth.uid() for update;
  if not found then
    return auth._error(403, 'user_not_found', 'User from sub claim in JWT does not exist');
  end if;

  v_new_email := p_email is not null and v_email is distinct from lower(u.email);
  if p_email is not null and not auth._valid_email(v_email) then
    return auth._error(400, 'validation_failed', 'Unable to validate email address: invalid format');
  end if;
  if auth._metadata_problem(u.raw_user_meta_data || coalesce(p_data, '{}')) is not null then
    return auth._metadata_problem(u.raw_user_meta_data || coalesce(p_data, '{}'));
  end if;

  -- A guest has no credential to protect; anyone else proves to be the owner.
  if (v_new_email or p_password is not null) and not u.is_anonymous then
    if p_current_password is not null then
      if auth._sign_ins_limited(coalesce(lower(u.email), '')) then
        return auth._error(429, 'over_request_rate_limit', 'Request rate limit reached');
      end if;
      if u.encrypted_password is null
         or u.encrypted_password <> extensions.crypt(p_current_password, u.encrypted_password) then
        perform auth._sign_in_failed(coalesce(lower(u.email), ''));
        return auth._error(400, 'reauthentication_not_valid', 'The current password is not correct');
      end if;
    else
      select created_at into v_signed_in_at from auth.sessions where id = auth._session_id();
      if v_signed_in_at is null
         or v_signed_in_at < now() - make_interval(secs => cfg.reauthentication_seconds) then
        return auth._error(400, 'reauthentication_needed',
          'Changing the e-mail address or the password requires the current password or a recent sign-in');
      end if;
    end if;
  end if;

  -- A guest who gives an address signs up: the same limit applies, and when a
  -- confirmation is asked a taken address is answered like a free one (the
  -- change waits for a confirmation that never comes), so that a guest cannot
  -- probe which addresses have accounts faster than sign-up allows.
  if v_new_email and u.is_anonymous and auth._limits_apply()
     and not auth._rate_take('sign_up', auth._client(), cfg.sign_ups_per_client_per_hour, interval '1 hour') then
    return auth._error(429, 'over_request_rate_limit', 'Request rate limit reached');
  end if;
  if v_new_email and exists (select 1 from auth.users where lower(email) = v_email and id <> u.id) then
    if u.is_anonymous and not cfg.mailer_autoconfirm then
      u.email_change := v_email;
      u.email_change_sent_at := now();
      return auth._user_json(u);
    end if;
    return auth._error(422, 'email_exists', 'A user with this email address has already been registered');
  end if;
  if p_password is not null then
    if auth._password_problem(p_password) is not null then
      return auth._password_problem(p_password);
    end if;
    if u.encrypted_password is not null
       and u.encrypted_password = extensions.crypt(p_password, u.encrypted_password) then
      return auth._error(422, 'same_password', 'New password should be different from the old password.');
    end if;
  end if;
  if v_new_email and not cfg.mailer_autoconfirm and not auth._mail_allowed(v_email) then
    return auth._error(429, 'over_email_send_rate_limit', 'Email rate limit exceeded');
  end if;

  if p_password is not null then
    u.encrypted_password := extensions.crypt(p_password, extensions.gen_salt('bf', cfg.bcrypt_cost));
    -- Whoever else holds a session of this user is signed out.
    delete from auth.sessions where user_id = u.id and id is distinct from auth._session_id();
  end if;
  if p_data is not null then
    u.raw_user_meta_data := u.raw_user_meta_data || p_data;
  end if;
  if v_new_email then
    if cfg.mailer_autoconfirm then
      u.email := v_email;
      u.email_confirmed_at := now();
      u.email_change := null;
      if u.is_anonymous then
        u.is_anonymous := false;
        u.raw_app_meta_data := u.raw_app_meta_data
          || '{"provider": "email", "providers": ["email"]}'::jsonb;
      end if;
    else
      u.email_change := v_email;
      u.email_change_sent_at := now();
      insert into auth.mail_outbox (kind, email) values ('email_change', v_email);
    end if;
  end if;

  update auth.users set
    email = u.email,
    encrypted_password = u.encrypted_password,
    email_confirmed_at = u.email_confirmed_at,
    email_change = u.email_change,
    email_change_sent_at = u.email_change_sent_at,
    raw_user_meta_data = u.raw_user_meta_data,
    raw_app_meta_data = u.raw_app_meta_data,
    is_anonymous = u.is_anonymous,
    updated_at = now()
  where id = u.id
  returning * into u;
  return auth._user_json(u);
end
$$;

-- Ends this session ('local'), every session of the user ('global'), or every
-- other one ('others').
create or replace function auth.sign_out(p_scope text default 'local') returns jsonb
language plpgsql volatile security definer set search_path = auth, pg_temp as $$
declare
  v_session uuid := auth._session_id();
begin
  if v_session is null then
    return auth._error(401, 'no_authorization', 'This endpoint requires a valid Bearer token');
  end if;
  if p_scope = 'global' then
    delete from auth.sessions where user_id = auth.uid();
  elsif p_scope = 'others' then
    delete from auth.sessions where user_id = auth.uid() and id <> v_session;
  elsif p_scope = 'local' then
    delete from auth.sessions where id = v_session;
  else
    return auth._error(400, 'validation_failed', 'Unsupported logout scope');
  end if;
  return '{}'::jsonb;
end
$$;

-- Renews a session: the refresh token is used up and a new one issued. A
-- token not used for refresh_token_idle_seconds has expired. A used token
-- presented again within refresh_token_reuse_seconds of its use is a retry
-- after a lost answer and gets a new pair; later, it is a sign of a stolen
-- token and ends the session with every token issued for it.
create or replace function auth.refresh_session(p_refresh_token text) returns jsonb
language plpgsql volatile security definer set search_path = auth, pg_temp as $$
declare
  cfg auth.settings;
  t auth.refresh_tokens;
  s auth.sessions;
  v_access text := auth._token();
  v_refresh text := auth._token();
  u auth.users;
begin
  select * into cfg from auth.settings;
  select * into t from auth.refresh_tokens where token_hash = auth._digest(coalesce(p_refresh_token, '')) for update;
  if not found then
    return auth._error(400, 'refresh_token_not_found', 'Invalid Refresh Token: Refresh Token Not Found');
  end if;
  if t.revoked then
    if t.revoked_at is null or t.revoked_at <= now() - make_interval(secs => cfg.refresh_token_reuse_seconds) then
      delete from auth.sessions where id = t.session_id;
      return auth._error(400, 'refresh_token_already_used', 'Invalid Refresh Token: Already Used');
    end if;
  elsif t.created_at <= now() - make_interval(secs => cfg.refresh_token_idle_seconds) then
    delete from auth.sessions where id = t.session_id;
    return auth._error(400, 'session_expired', 'Invalid Refresh Token: Session Expired');
  else
    update auth.refresh_tokens set revoked = true, revoked_at = now() where token_hash = t.token_hash;
  end if;
  insert into auth.refresh_tokens (token_hash, session_id) values (auth._digest(v_refresh), t.session_id);
  update auth.sessions
     set access_token_hash = auth._digest(v_access),
         access_expires_at = now() + make_interval(secs => cfg.access_token_lifetime_seconds),
         refreshed_at = now()
   where id = t.session_id
   returning * into s;
  select * into u from auth.users where id = s.user_id;
  return jsonb_build_object(
    'access_token', v_access,
    'token_type', 'bearer',
    'expires_in', cfg.access_token_lifetime_seconds,
    'expires_at', floor(extract(epoch from s.access_expires_at))::bigint,
    'refresh_token', v_refresh,
    'user', auth._user_json(u));
end
$$;

-- Records the sign-up confirmation mail again. Unknown or confirmed addresses
-- get the same empty answer, so the answer does not reveal accounts.
create or replace function auth.resend(p_type text, p_email text, p_redirect_to text default null)
returns jsonb
language plpgsql volatile security definer set search_path = auth, pg_temp as $$
declare
  v_email text := lower(btrim(p_email));
  u auth.users;
begin
  if p_type is null or p_type not in ('signup', 'email_change') then
    return auth._error(400, 'validation_failed', 'Missing one of these types: signup, email_change, sms, phone_change');
  end if;
  if not auth._valid_email(v_email) then
    return auth._error(400, 'validation_failed', 'Unable to validate email address: invalid format');
  end if;
  -- The limit counts every request, so that it answers alike for every address.
  if not auth._mail_allowed(v_email) then
    return auth._error(429, 'over_email_send_rate_limit', 'Email rate limit exceeded');
  end if;
  if p_type = 'signup' then
    select * into u from auth.users where lower(email) = v_email and email_confirmed_at is null;
  else
    select * into u from auth.users where lower(email_change) = v_email;
  end if;
  if not found then
    return '{}'::jsonb;
  end if;
  insert into auth.mail_outbox (kind, email, redirect_to) values (p_type, v_email, p_redirect_to);
  if p_type = 'signup' then
    update auth.users set confirmation_sent_at = now() where id = u.id;
  else
    update auth.users set email_change_sent_at = now() where id = u.id;
  end if;
  return '{}'::jsonb;
end
$$;

-- Records the password-recovery mail; unknown addresses get the same answers.
create or replace function auth.recover(p_email text, p_redirect_to text default null) returns jsonb
language plpgsql volatile security definer set search_path = auth, pg_temp as $$
declare
  v_email text := lower(btrim(p_email));
  u auth.users;
begin
  if not auth._valid_email(v_email) then
    return auth._error(400, 'validation_failed', 'Unable to validate email address: invalid format');
  end if;
  if not auth._mail_allowed(v_email) then
    return auth._error(429, 'over_email_send_rate_limit', 'Email rate limit exceeded');
  end if;
  select * into u from auth.users where lower(email) = v_email;
  if not found then
    return '{}'::jsonb;
  end if;
  insert into auth.mail_outbox (kind, email, redirect_to) values ('recovery', v_email, p_redirect_to);
  update auth.users set recovery_sent_at = now() where id = u.id;
  return '{}'::jsonb;
end
$$;

-- Only the endpoints are callable by the request roles.
revoke all on all functions in schema auth from public;
grant execute on function auth.jwt(), auth.uid(), auth.role(), auth.email()
  to anon, authenticated, service_role;
grant execute on function auth.begin_request(text, text) to authenticator;
grant execute on function
  auth.sign_up(text, text, jsonb),
  auth.sign_in_with_password(text, text),
  auth.sign_in_anonymously(jsonb),
  auth.get_user(),
  auth.update_user(text, text, jsonb, text),
  auth.sign_out(text),
  auth.refresh_session(text),
  auth.resend(text, text, text),
  auth.recover(text, text)
  to anon, authenticated;
