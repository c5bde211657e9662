-- File storage on plain PostgreSQL, shaped like the hosted storage schema:
-- buckets and object rows live here, under row-level security; the file
-- contents are kept by the client in a folder per bucket under the backend's
-- storage/ folder (beside run/, the socket folder). Local only; every
-- statement is safe to run again.

create schema if not exists storage;
grant usage on schema storage to anon, authenticated, service_role;

create table if not exists storage.buckets (
  id text primary key check (id ~ '^[A-Za-z0-9][A-Za-z0-9._-]*$'),
  name text not null unique,
  public boolean not null default false,
  file_size_limit bigint,
  allowed_mime_types text[],
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now()
);
alter table storage.buckets enable row level security;

create table if not exists storage.objects (
  id uuid primary key default gen_random_uuid(),
  bucket_id text not null references storage.buckets (id),
  name text not null,
  owner uuid default auth.uid(),
  metadata jsonb,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  last_accessed_at timestamptz not null default now(),
  unique (bucket_id, name)
);
alter table storage.objects enable row level security;
-- As hosted: the request roles may try; the policies of each bucket decide.
grant select, insert, update, delete on storage.objects to anon, authenticated;
grant all on storage.objects, storage.buckets to service_role;

-- The path helpers that hosted storage policies use.
create or replace function storage.foldername(name text) returns text[]
language sql immutable as $$
  select (string_to_array(name, '/'))[1:array_length(string_to_array(name, '/'), 1) - 1]
$$;

create or replace function storage.filename(name text) returns text
language sql immutable as $$
  select (string_to_array(name, '/'))[array_length(string_to_array(name, '/'), 1)]
$$;

create or replace function storage.extension(name text) returns text
language sql immutable as $$
  select case when storage.filename(name) like '%.%'
              then reverse(split_part(reverse(storage.filename(name)), '.', 1)) else '' end
$$;

grant execute on function storage.foldername(text), storage.filename(text), storage.extension(text)
  to anon, authenticated, service_role;

create or replace function storage._error(p_status integer, p_code text, p_message text) returns jsonb
language sql immutable as $$
  select jsonb_build_object('statusCode', p_status::text, 'error', p_code, 'message', p_message)
$$;

create or replace function storage._bucket(p_bucket text) returns storage.buckets
language sql stable security definer set search_path = storage, pg_temp as $$
  select * from storage.buckets where id = p_bucket
$$;

-- Records an upload under the caller's role, so that the bucket's policies
-- decide; the client writes the file only after this succeeded.
create or replace function storage.upload_object(p_bucket text, p_name text, p_metadata jsonb,
                                                 p_upsert boolean)
returns jsonb
language plpgsql volatile set search_path = storage, pg_temp as $$
declare
  b storage.buckets := storage._bucket(p_bucket);
  v_id uuid;
  v_size bigint := coalesce((p_metadata ->> 'size')::bigint, 0);
begin
  if b.id is null then
    return storage._error(404, 'Bucket not found', 'Bucket not found');
  end if;
  if b.file_size_limit is not null and v_size > b.file_size_limit then
    return storage._error(413, 'Payload too large', 'The object exceeded the maximum allowed size');
  end if;
  if b.allowed_mime_types is not null
     and not (coalesce(p_metadata ->> 'mimetype', '') = any (b.allowed_mime_types)) then
    return storage._error(415, 'invalid_mime_type',
      format('mime type %s is not supported', coalesce(p_metadata ->> 'mimetype', '')));
  end if;
  if p_upsert then
    insert into storage.objects (bucket_id, name, metadata)
    values (p_bucket, p_name, p_metadata)
    on conflict (bucket_id, name) do update
      set metadata = excluded.metadata, updated_at = now(), owner = auth.uid()
    returning id into v_id;
  else
    insert into storage.objects (bucket_id, name, metadata)
    values (p_bucket, p_name, p_metadata)
    on conflict (bucket_id, name) do nothing
    returning id into v_id;
    if v_id is null then
      return storage._error(409, 'Duplicate', 'The resource already exists');
    end if;
  end if;
  return jsonb_build_object('Key', p_bucket || '/' || p_name, 'Id', v_id);
end
$$;

-- Checks under the caller's role that the object may be read, and answers
-- with the expiry of a signed link.
create or replace function storage.sign_object(p_bucket text, p_name text, p_expires_in integer)
returns jsonb
language plpgsql stable set search_path = storage, pg_temp as $$
begin
  if p_expires_in is null or p_expires_in < 1 then
    return storage._error(400, 'InvalidRequest', 'expiresIn must be a positive number');
  end if;
  if (storage._bucket(p_bucket)).id is null then
    return storage._error(404, 'Bucket not found', 'Bucket not found');
  end if;
  if not exists (select 1 from storage.objects where bucket_id = p_bucket and name = p_name) then
    return storage._error(404, 'not_found', 'Object not found');
  end if;
  return jsonb_build_object('expires_at',
    floor(extract(epoch from now() + make_interval(secs => p_expires_in)))::bigint);
end
$$;

-- Lists what lies directly in a folder of a bucket under the caller's role (the bucket's policies
-- decide what is seen), as the hosted storage's list does: names relative to the folder, ordered
-- by name; a sub-folder is one entry without an id.
create or replace function storage.list_objects(p_bucket text, p_prefix text, p_limit integer,
                                                p_offset integer)
returns jsonb
language plpgsql stable set search_path = storage, pg_temp as $$
declare
  v_prefix text := case when coalesce(p_prefix, '') = '' then '' else rtrim(p_prefix, '/') || '/' end;
  v_entries jsonb;
begin
  if (storage._bucket(p_bucket)).id is null then
    return storage._error(404, 'Bucket not found', 'Bucket not found');
  end if;
  with items as (
    select substr(o.name, length(v_prefix) + 1) as rest, o.id, o.metadata, o.created_at, o.updated_at
      from storage.objects o
     where o.bucket_id = p_bucket and left(o.name, length(v_prefix)) = v_prefix
  ), entries as (
    select rest as name, id, metadata, created_at, updated_at from items where strpos(rest, '/') = 0
    union all
    select distinct split_part(rest, '/', 1), null::uuid, null::jsonb, null::timestamptz, null::timestamptz
      from items where strpos(rest, '/') > 0
  ), page as (
    select * from entries order by name
     limit greatest(least(coalesce(p_limit, 100), 1000), 1) offset greatest(coalesce(p_offset, 0), 0)
  )
  select coalesce(jsonb_agg(jsonb_build_object('name', name, 'id', id, 'metadata', metadata,
                                               'created_at', created_at, 'updated_at', updated_at)
                            order by name), '[]'::jsonb)
    into v_entries from page;
  return v_entries;
end
$$;

-- Removes the named objects of a bucket that the caller's role may delete (the bucket's policies
-- decide) and answers the removed ones; the client then removes their files.
create or replace function storage.remove_objects(p_bucket text, p_names jsonb)
returns jsonb
language plpgsql volatile set search_path = storage, pg_temp as $$
declare
  v_gone jsonb;
begin
  if (storage._bucket(p_bucket)).id is null then
    return storage._error(404, 'Bucket not found', 'Bucket not found');
  end if;
  with gone as (
    delete from storage.objects o
     where o.bucket_id = p_bucket and o.name in (select jsonb_array_elements_text(p_names))
    returning o.id, o.bucket_id, o.name, o.metadata)
  select coalesce(jsonb_agg(jsonb_build_object('id', id, 'bucket_id', bucket_id, 'name', name, 'metadata', metadata)
                            order by name), '[]'::jsonb)
    into v_gone from gone;
  return v_gone;
end
$$;

-- For the client's own housekeeping of the storage folder (its login alone may call it, outside
-- any request): which of the given names of a bucket have an object row, as a JSON array. Null
-- when the bucket does not exist, so that folders which are no bucket are left alone.
create or replace function storage.stored_names(p_bucket text, p_names jsonb)
returns jsonb
language sql stable security definer set search_path = storage, pg_temp as $$
  select case when not exists (select 1 from storage.buckets where id = p_bucket) then null
              else coalesce((select jsonb_agg(o.name) from storage.objects o
                              where o.bucket_id = p_bucket
                                and o.name in (select jsonb_array_elements_text(p_names))), '[]'::jsonb) end
$$;

revoke all on all functions in schema storage from public;
grant execute on function storage.foldername(text), storage.filename(text), storage.extension(text)
  to anon, authenticated, service_role;
-- The two helpers run in the caller's context, inside the procedures below:
-- without them a missing bucket or a refused size would end in a permission
-- error instead of the storage service's own answer.
grant execute on function storage._bucket(text), storage._error(integer, text, text)
  to anon, authenticated, service_role;
grant execute on function storage.upload_object(text, text, jsonb, boolean),
                          storage.sign_object(text, text, integer)
  to anon, authenticated, service_role;
grant execute on function storage.list_objects(text, text, integer, integer),
                          storage.remove_objects(text, jsonb)
  to anon, authenticated, service_role;
-- The client's login reaches that one function of the schema, and nothing else in it.
grant usage on schema storage to authenticator;
grant execute on function storage.stored_names(text, jsonb) to authenticator;
